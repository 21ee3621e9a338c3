"""The forms in which operators' programs save a text file of the program's code page (Windows-1252): with a
byte-order mark in UTF-8 or UTF-16, or ending in the old end-of-file mark Ctrl-Z. Shared by the marked inputs
check and the truncation check."""

# Windows-1252 as the program reads it: bytes 0x80-0x9F by the code page, where it has no character (0x81,
# 0x8D, 0x8F, 0x90, 0x9D) the control character of the same number; the rest as Latin-1.
_UNDEFINED = (0x81, 0x8D, 0x8F, 0x90, 0x9D)
_TO_UNICODE = str.maketrans(
    {chr(b): bytes([b]).decode('cp1252') for b in range(0x80, 0xA0) if b not in _UNDEFINED})

MARKS = {'utf-8': b'\xef\xbb\xbf', 'utf-16-le': b'\xff\xfe', 'utf-16-be': b'\xfe\xff'}


def unicode_of(data):
    """The characters of Windows-1252 bytes."""
    return data.decode('latin-1').translate(_TO_UNICODE)


def with_mark(data, encoding, ending=''):
    """Windows-1252 bytes saved in `encoding` with its mark, `ending` (characters) after them."""
    return MARKS[encoding] + (unicode_of(data) + ending).encode(encoding)


FORMS = {
    'utf8': lambda d: with_mark(d, 'utf-8'),
    'utf16le': lambda d: with_mark(d, 'utf-16-le', '\x1a'),
    'utf16be': lambda d: with_mark(d, 'utf-16-be'),
    'ctrlz': lambda d: d + b'\x1a',
    'ctrlz-lines': lambda d: d + b'\x1a\r\n\x1a',
}
