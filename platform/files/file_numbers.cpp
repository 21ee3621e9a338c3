/*
 * Keeps a table of open files indexed by number and passes each call to the reader in that slot.
 * Open checks its arguments, opens the host file and picks a record reader or a field reader by
 * mode. The forwarding calls go through Get, which throws NotOpen for a number out of range or
 * closed, while Close, IsRecordFile and PathOf accept such a number quietly.
 */
#include "platform/files/file_numbers.h"

#include <stdexcept>

#include "platform/files/host_files.h"

namespace zentio {

FileNumbers::FileNumbers() = default;
FileNumbers::~FileNumbers() = default;

void FileNumbers::Open(int n, std::string_view windowsPath, OpenMode mode, int recordLength,
                       RecordLineEnd recordLineEnd) {
    if (n < 1 || n > kMaxFileNumber) {
        throw FileOpenError(FileOpenError::Kind::BadFileNumber, std::string(windowsPath),
                            "Bad file number " + std::to_string(n));
    }
    // Without this check the assignment below would destroy the reader already in the slot, along
    // with its position.
    if (files_[n]) {
        throw FileOpenError(FileOpenError::Kind::AlreadyOpen, std::string(windowsPath),
                            "File number " + std::to_string(n) + " is already open");
    }
    if (mode == OpenMode::Record && recordLength < 2) {
        throw std::invalid_argument("a record file needs a record length that holds the line end");
    }
    // The slot is filled only once the reader is built, so a throw on the way leaves the number
    // closed.
    const std::string path(windowsPath);
    const int fd = OpenForReading(path);
    if (mode == OpenMode::Record) {
        files_[n] =
            std::make_unique<FixedRecords>(n, fd, path, static_cast<size_t>(recordLength), recordLineEnd);
    } else {
        files_[n] = std::make_unique<DelimitedFields>(n, fd, path, mode);
    }
}
void FileNumbers::Close(int n) {
    if (n >= 1 && n <= kMaxFileNumber) files_[n].reset();
}

void FileNumbers::CloseAll() {
    for (auto& f : files_) f.reset();
}

bool FileNumbers::IsRecordFile(int n) const {
    return IsOpen(n) && Get(n).IsRecordFile();
}

std::string FileNumbers::PathOf(int n) const {
    return IsOpen(n) ? files_[n]->path() : std::string();
}

// Must not return: Get dereferences the slot right after calling it.
void FileNumbers::NotOpen(int n) {
    throw FileReadError(FileReadError::Kind::NotOpen, n, "File number " + std::to_string(n) + " is not open");
}

bool FileNumbers::Eof(int n) {
    return Get(n).Eof();
}
int64_t FileNumbers::LineNumber(int n) const {
    return Get(n).LineNumber();
}
bool FileNumbers::LastRecordEndedAtStrayLineFeed(int n) {
    return Get(n).LastRecordEndedAtStrayLineFeed();
}

bool FileNumbers::LastReadUnended(int n) const {
    return Get(n).LastReadUnended();
}
bool FileNumbers::LineGoesOn(int n) const {
    return Get(n).LineGoesOn();
}
std::span<const FieldLine> FileNumbers::LineStartsOfLastRead(int n) const {
    return Get(n).LineStartsOfLastRead();
}
void FileNumbers::EndRecord(int n, size_t fields) {
    OpenFile& f = Get(n);
    // The line goes on, so LineNumber, the line of the next read, is still this record's line.
    if (f.LineGoesOn()) {
        FileReadError e = RecordEndsInsideLine(n, f.path(), f.LineNumber(), fields);
        // The last field's read took its comma, so it is put back for the message: three fields
        // read from a,b,c,d give ",d".
        throw e.Beyond("," + f.PeekRestOfLine(kRestShown));
    }
}
bool FileNumbers::DataEnded(int n) {
    return Get(n).DataEnded();
}
int64_t FileNumbers::LastReadLine(int n) const {
    return Get(n).LastReadLine();
}
std::string FileNumbers::PeekRestOfLine(int n, size_t most) {
    return Get(n).PeekRestOfLine(most);
}
std::string_view FileNumbers::LastLineEnd(int n) const {
    return Get(n).LastLineEnd();
}
bool FileNumbers::EndsInBlankFragment(int n) const {
    return Get(n).EndsInBlankFragment();
}

bool FileNumbers::LineInput(int n, std::string& out) {
    return Get(n).LineInput(out);
}
void FileNumbers::UnreadLine(int n) {
    Get(n).UnreadLine();
}

}  // namespace zentio
