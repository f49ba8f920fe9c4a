#pragma once
// The file operations of the save code: slot directories, raw-value files and object graphs in
// the .NET binary format. Nothing here throws: a failure is logged and the caller gets the safe
// answer (false, no stream, no graph), so an unreadable file counts as absent.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/nrbf/serialize.hpp"
#include "framework/services/binary_file_reader.hpp"
#include "framework/services/binary_file_writer.hpp"

class FileUtils {
 public:
  // Creates the directory with any missing parents. False when it does not exist afterwards.
  static bool ensurePathEnable(const std::string& filePath);
  // Copies every file directly in srcPath into destPath (made when missing), replacing files of
  // the same name one by one; subdirectories are left out. False when any file failed. The file
  // named `lastFile`, if any, is copied after all the others and only when they all were: the
  // file that makes a slot a game arrives after the rest of the game.
  static bool CopyDirectory(const std::string& srcPath, const std::string& destPath, const std::string& lastFile = "");
  // Deletes every file directly in the directory; subdirectories stay. A missing directory is
  // already empty.
  static void DeleteFilesInDir(const std::string& path);
  // A writer for a file made anew; the file is replaced only when the writer is closed.
  static BinaryFileWriter CreateFileWithBinary(const std::string& path);
  // The whole file to read, or none when it does not exist or cannot be read.
  static std::optional<BinaryFileReader> getFileStream(const std::string& path);

  // The record as an object graph in the .NET binary format; none (logged) when it cannot be
  // written that way.
  template <class T>
  static std::optional<std::vector<uint8_t>> SerializeBinary(const T& request) {
    auto bytes = engine::nrbf::serialize(request);
    if (!bytes) {
      engine::log::error("cannot serialise: ", bytes.error());
      return std::nullopt;
    }
    return std::move(*bytes);
  }

  // The record read back from the bytes; none (logged) when they hold no valid graph of it, so
  // the caller goes on as if there were no file.
  template <class T>
  static std::optional<T> DeSerializeBinary(std::span<const uint8_t> memStream) {
    auto record = engine::nrbf::deserialize<T>(memStream);
    if (!record) {
      engine::log::error("cannot read the object graph: ", record.error());
      return std::nullopt;
    }
    return std::move(*record);
  }

  // A map-state or companion file: the record's graph written whole, replacing the old file in
  // one step. False (logged) when nothing was written.
  template <class T>
  static bool writeSerialized(const std::string& path, const T& record) {
    auto bytes = SerializeBinary(record);
    if (!bytes) return false;
    auto writer = CreateFileWithBinary(path);
    writer.writeBytes(*bytes);
    return writer.close();
  }

  // Such a file read back; none when it is absent, unreadable or no graph of the record (the
  // last two logged with the file's name).
  template <class T>
  static std::optional<T> readSerialized(const std::string& path) {
    auto stream = getFileStream(path);
    if (!stream) return std::nullopt;
    auto record = DeSerializeBinary<T>(stream->bytes());
    if (!record) engine::log::error("the file ", path, " is treated as absent");
    return record;
  }
};
