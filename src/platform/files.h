#pragma once
// The PC's file services: a text file read as numeric fields, a file read
// at byte positions, and a file written whole.
//
// Every failure throws PlatformError with the user's message: "File not
// found", "Path not found", "Permission denied", "Path/File access error",
// "Too many files", "Bad file name", "Bad file name or number", "Disk full",
// "Device I/O error", "Input past end of file", "Overflow", "File too large".

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace morvetha {

// The message for an errno from opening or creating a file.
const char* FileErrorMessage(int error);

// The message for a failed open of `path`: as FileErrorMessage, except that
// a missing file whose folder does not exist either is "Path not found".
const char* OpenErrorMessage(const std::string& path, int error);

// Why the file open at `fd` cannot be read whole, or nullptr. Only a plain
// file is read: a folder opens like a file but can never be read as one,
// and a device or a pipe may never end.
const char* RefusalToRead(int fd);

// Parses numeric fields from a sequence of bytes. The data end at the last
// byte or the first Ctrl-Z (0x1A).
//
// A field: blanks before it are skipped; it runs up to a comma, a blank, a
// CR or the data's end; NULs are dropped; a line feed not after a CR stays
// in the field. The terminator is consumed (a comma; a CR with a following
// LF; blanks, then one comma or one CR LF). The value is the signed decimal
// number at the field's front (after blanks, TABs, LFs), rounded half to
// even, 0 when there is none; outside -32768..32767 it is an "Overflow".
// Seeking a field at the data's end is an "Input past end of file".
class FieldReader {
 public:
  // The next byte of the data, or -1 at the end; Peek does not consume.
  struct Source {
    virtual ~Source() = default;
    virtual int Peek() = 0;
    virtual int Next() = 0;
  };
  explicit FieldReader(Source& source) : source_(source) {}

  // True when no byte is left or the next one is Ctrl-Z.
  bool AtEnd();
  std::int16_t ReadField();

 private:
  Source& source_;
};

// A text file read sequentially through FieldReader, with a fixed buffer.
// Only a plain file opens: a folder, a device or a pipe is a
// "Path/File access error". Between two buffers the reading gives way to
// an end asked for from outside (outside_end.h).
class TextFieldFile : private FieldReader::Source {
 public:
  TextFieldFile() : reader_(*this) {}
  ~TextFieldFile();
  TextFieldFile(const TextFieldFile&) = delete;
  TextFieldFile& operator=(const TextFieldFile&) = delete;

  void Open(const std::string& path);
  bool AtEnd() { return reader_.AtEnd(); }
  std::int16_t ReadField() { return reader_.ReadField(); }
  void Close();

 private:
  int Peek() override;
  int Next() override;
  bool Fill();

  FieldReader reader_;
  std::FILE* file_ = nullptr;
  std::array<unsigned char, 4096> buffer_{};
  std::size_t length_ = 0;
  std::size_t position_ = 0;
  bool ended_ = false;
};

// A binary file read at byte positions: opened read/write, else read-only,
// created empty when missing. Bytes past its end read as 0. Opening never
// waits (for a pipe's writer).
class RandomAccessFile {
 public:
  RandomAccessFile() = default;
  ~RandomAccessFile();
  RandomAccessFile(const RandomAccessFile&) = delete;
  RandomAccessFile& operator=(const RandomAccessFile&) = delete;

  void Open(const std::string& path);
  bool IsOpen() const { return fd_ >= 0; }
  void Seek(std::int64_t offset);
  // Reads bytes.size() bytes from the read position on and moves it on.
  void Read(std::span<std::uint8_t> bytes);
  void Close();

 private:
  int fd_ = -1;
  std::int64_t position_ = 0;
};

// The whole content of the plain file `path`; a folder, a device or a
// pipe is a "Path/File access error", more than limitBytes a "File too
// large".
std::vector<std::uint8_t> ReadFileWhole(const std::string& path, std::size_t limitBytes);

// Writes header then data as the whole content of `path`, through a
// temporary file in the same directory that is flushed to the medium and
// renamed over the target only when complete: an existing file is either
// replaced whole or left as it was. The folder is flushed after the rename,
// so a save that returns survives a power cut; a failure of that flush
// throws like any other, with the new file in place.
//
// The temporaries are named ".morvetha-PID-N.tmp". Each save also removes
// the temporaries of that naming in its folder whose process is gone (a
// save that was killed half-way), and nothing else.
void WriteFileWhole(const std::string& path, std::span<const std::uint8_t> header,
                    std::span<const std::uint8_t> data);

}  // namespace morvetha
