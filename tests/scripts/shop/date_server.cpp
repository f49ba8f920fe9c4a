// The time server of the shop's scenarios: serves the date the game asks for on 127.0.0.1 and
// runs the game against it.
//
//   date_server (--days N | --reply TEXT) [--status CODE] -- GAME [ARGS...]
//
// It answers "/FileServerTest/servlet/getServerTime?offsetMill=..&retFormet=YMD" with today's
// local date (the game's offset from UTC applied to the server's clock), N days on, in the
// form the game reads ("2026,5,12": year, month from 0, day); or with TEXT as it stands, and
// the HTTP status CODE (200 by default). The game runs with "--time-server http://127.0.0.1:PORT"
// added to its arguments; its exit status is this program's.
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kPath = "/FileServerTest/servlet/getServerTime";

struct Options {
  std::optional<long> days;
  std::optional<std::string> reply;
  int status = 200;
  std::vector<std::string> game;
};

std::optional<Options> readOptions(int argc, char** argv) {
  Options o;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") break;
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    try {
      if (a == "--days") o.days = std::stol(value);
      else if (a == "--reply") o.reply = value;
      else if (a == "--status") o.status = std::stoi(value);
      else return std::nullopt;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  for (++i; i < argc; ++i) o.game.emplace_back(argv[i]);
  if (o.game.empty() || o.days.has_value() == o.reply.has_value()) return std::nullopt;
  return o;
}

// The date of the game's local clock, days on: the server's UTC time plus the game's offset.
std::string dateReply(long long offsetMillis, long days) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t local = std::chrono::system_clock::to_time_t(now) + offsetMillis / 1000 + days * 86400;
  std::tm parts{};
  gmtime_r(&local, &parts);
  return std::to_string(parts.tm_year + 1900) + "," + std::to_string(parts.tm_mon) + "," + std::to_string(parts.tm_mday);
}

void serve(httplib::Server& server, const Options& o) {
  server.Get(kPath, [&o](const httplib::Request& request, httplib::Response& response) {
    long long offset = 0;
    try {
      if (request.get_param_value("retFormet") != "YMD") throw std::invalid_argument("retFormet");
      offset = std::stoll(request.get_param_value("offsetMill"));
    } catch (const std::exception&) {
      std::cerr << "date server: a request without offsetMill and retFormet=YMD: " << request.target << "\n";
      response.status = 400;
      return;
    }
    const std::string body = o.reply ? *o.reply : dateReply(offset, *o.days);
    std::cerr << "date server: " << request.target << " -> " << o.status << " '" << body << "'\n";
    response.status = o.status;
    response.set_content(body, "text/plain");
  });
}

int runGame(std::vector<std::string> args, int port) {
  args.push_back("--time-server");
  args.push_back("http://127.0.0.1:" + std::to_string(port));
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    std::perror("date server: cannot start the game");
    return 127;
  }
  int status = 0;
  if (waitpid(child, &status, 0) < 0) return 127;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = readOptions(argc, argv);
  if (!options) {
    std::cerr << "usage: date_server (--days N | --reply TEXT) [--status CODE] -- GAME [ARGS...]\n";
    return 2;
  }
  httplib::Server server;
  serve(server, *options);
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    std::cerr << "date server: cannot listen on 127.0.0.1\n";
    return 2;
  }
  std::thread listening([&server] { server.listen_after_bind(); });
  const int status = runGame(options->game, port);
  server.stop();
  listening.join();
  return status;
}
