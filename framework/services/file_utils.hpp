#pragma once
// The file operations of the save code: slot directories, raw-value files and object graphs in
// the .NET binary format. Nothing here throws: a failure is logged and the caller gets the safe
// answer (false, no stream, no graph), so an unreadable file counts as absent.
#include <optional>
#include <string>

#include "framework/services/binary_file_reader.hpp"
#include "framework/services/binary_file_writer.hpp"

class FileUtils {
 public:
  // Creates the directory with any missing parents. False when it does not exist afterwards.
  static bool ensurePathEnable(const std::string& filePath);
  // Copies every file directly in srcPath into destPath (made when missing), replacing files of
  // the same name one by one; subdirectories are left out. False when any file failed.
  static bool CopyDirectory(const std::string& srcPath, const std::string& destPath);
  // Deletes every file directly in the directory; subdirectories stay. A missing directory is
  // already empty.
  static void DeleteFilesInDir(const std::string& path);
  // A writer for a file made anew; the file is replaced only when the writer is closed.
  static BinaryFileWriter CreateFileWithBinary(const std::string& path);
  // The whole file to read, or none when it does not exist or cannot be read.
  static std::optional<BinaryFileReader> getFileStream(const std::string& path);
};
