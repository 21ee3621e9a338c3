#pragma once
// A host text file as the program's characters: what every numbered file and every text stream reads.
//
// A file that begins with a byte-order mark is decoded in the encoding the mark declares (UTF-8, UTF-16
// little- or big-endian) into the program's Windows-1252 text: the mark is no data, a character the code page
// cannot hold becomes "?" (a UTF-16 surrogate pair is one character, a lone surrogate and a byte that is not
// UTF-8 are "?"). A file without a mark is handed on byte for byte. One or more Ctrl-Z characters (26) that
// end the file, with nothing but line ends among them, are the old end-of-file mark: the data ends before
// the first of them.
//
// Two things end the data early, as a stop rather than an end: a NUL character (no character of any text
// export: a Unicode text saved without its mark, or a file that is no text), and the end of a marked file
// inside a character (a UTF-16 file of odd length, a UTF-8 sequence cut off at the very end: the file was cut
// short). The characters before either are handed on; then Read gives 0 and stop() says which.
//
// Decoding streams through a buffer of its own, no larger than the file, so memory stays flat with the size
// of the file.
#include <sys/types.h>

#include <cstddef>
#include <memory>

namespace zentio {

enum class TextEncoding { Plain, Utf8, Utf16Le, Utf16Be };

// Where a file's data lies, read once when it is opened.
struct TextLayout {
    TextEncoding encoding = TextEncoding::Plain;
    off_t start = 0;    // the first byte after the mark
    off_t dataEnd = 0;  // the end of the data: the first trailing Ctrl-Z, or the end of the file
    off_t size = 0;     // the size of the file
};

// Reads the mark and the trailing Ctrl-Z characters of the open file `fd`. Throws std::system_error when the
// host fails the read.
TextLayout ReadTextLayout(int fd);

enum class TextStop {
    None,
    Nul,           // a NUL character follows the characters handed on
    CutCharacter,  // the data of a marked file ends inside a character
};

// The characters of the open file `fd` (owned by the caller) from the start of its data. Several sources may
// read one file at once.
class TextSource {
  public:
    TextSource(int fd, const TextLayout& layout);
    ~TextSource();
    TextSource(const TextSource&) = delete;
    TextSource& operator=(const TextSource&) = delete;

    // Writes up to `room` further characters to `out` and returns how many; 0 at the end of the data or at a
    // stop. Throws std::system_error when the host fails the read.
    size_t Read(char* out, size_t room);
    TextStop stop() const { return stop_; }
    // True when the characters that further reads would give hold `c` (before the end of the data or a
    // stop). Reads ahead through a copy of its own, so the reading stays where it is. Throws as Read does.
    bool HoldsAhead(char c) const;
    // The same for a text of several characters (which may lie across two reads). `before` is what the
    // caller already holds right before the data ahead: a pattern that begins in it and ends ahead is found.
    bool HoldsAhead(std::string_view pattern, std::string_view before = {}) const;

  private:
    size_t ReadPlain(char* out, size_t room);
    size_t Decode(char* out, size_t room);
    void RefillRaw();
    size_t RawRoom() const;

    int fd_;
    TextLayout layout_;
    off_t offset_;                 // the next byte of the file to read
    std::unique_ptr<char[]> raw_;  // undecoded bytes of a marked file
    size_t rawPos_ = 0, rawEnd_ = 0;
    TextStop stop_ = TextStop::None;
    bool done_ = false;
};

// What stands before the blanks that end the data, for telling whether they are the first characters of a
// line that begins with blanks, the rest of it cut off (files.h, EndsInBlankFragment): -1 when the data
// does not end in a blank, 0 when nothing but blanks stands before them (as far as looked: the last 4096
// characters), else the character before them (one at or above 0x80 as 0x80).
int BeforeEndingBlanks(int fd, const TextLayout& layout);

// The last character of the data (one at or above 0x80 as 0x80), -1 for a file without data.
int LastCharacter(int fd, const TextLayout& layout);

}  // namespace zentio
