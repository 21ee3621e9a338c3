"""What the stop of a known fault must tell the operator, for the checks that put such faults into every
system's inputs (an input cut short, a line break inside a value, a spreadsheet's padding, a NUL, a number
that is none, a side file cut short or padded).

A stop box reads

    The conversion stopped at <where>:
    <what is wrong, one sentence>

    <what to do> No import file is kept from a run that stopped.

and for a known fault it must:
  - name the file and the line that holds the fault ("line 4 of C:\\in\\adp.csv", or for the end of the data
    "the end of C:\\in\\adp.csv, after its last line (line 4)");
  - quote only values that stand on that line, as they stand there (an invisible character named in
    brackets: "[tab]", "[line break]", "[Ctrl-A]");
  - give the advice of the fault's kind (KINDS), or the advice of an answer the run was given that shapes
    the record ("The answer 3 to the question ..."), where the reader knows that likely cause; and never the
    advice of values after a record's last field where the fault is not such values: that advice tells the
    operator to delete what follows a field, which would delete a value that belongs to the record.
"""
import re

MARKER = 'The conversion stopped at '
KEPT = ' No import file is kept from a run that stopped.'

# Each kind: what its advice says, and (where it says one) a word of its sentence.
KINDS = {
    'cut-short': ('looks incomplete, as an export or a copy that was interrupted leaves it', None),
    # A reader's own line break, or a line feed alone that the file tells inside a line of CR LF text (the
    # program cannot tell a value typed over two lines from lines written apart: its advice names both).
    'line-break': (("Join the record's lines into one line in a text editor, or export the file again",
                    "A value holds a line break, or the file's lines were written apart: join the two lines "
                    "into one line"),
                   'line break'),
    'padding': ('A spreadsheet program that saved', None),
    'nul': ('holds no NUL character', 'NUL character'),
    'value': ('Correct the value in', None),
}
PADDING_ADVICE = KINDS['padding'][0]
# The advice of a reader that knows an answer shaped the record.
ANSWER_ADVICE = re.compile(r'^The answer .* to the question ')

# How the stop words name an invisible character inside a quoted value.
_NAMES = {0: '[NUL]', 9: '[tab]', 10: '[line break]', 13: '[line break]', 0x1B: '[Esc]', 0x7F: '[Del]',
          0xA0: '[non-breaking space]'}


def shown(data):
    """A line's bytes as the stop words show a value: invisible characters named in brackets."""
    out = []
    for c in data:
        if c in _NAMES:
            out.append(_NAMES[c])
        elif c < 32:
            out.append('[Ctrl-%s]' % chr(ord('A') + c - 1))
        else:
            out.append(chr(c))
    return ''.join(out)


class Stop:
    """The parts of the first stop box of a transcript (text)."""

    def __init__(self, where, what, advice):
        self.where = where
        self.what = what
        self.advice = advice
        self.file = None   # the file named, as the program names it (C:\\in\\adp.csv)
        self.line = None   # the line named (the last line, for the end of the data)
        self.at_end = False
        m = re.match(r'the end of (.*), after its last line \(line (\d+)\)$', where)
        if m:
            self.file, self.line, self.at_end = _path_of(m.group(1)), int(m.group(2)), True
        else:
            # A record on a line that holds several (a file written without line ends) is named by its
            # number and where it begins on that line: "record 4, which begins at character 3931 of line 1
            # of C:\\in\\tm.dat".
            m = re.match(r'(?:record \d+, which begins at character \d+ of )?line (\d+) of (.*)$', where)
            if m:
                self.file, self.line = _path_of(m.group(2)), int(m.group(1))

    def quoted(self):
        """The values the sentence quotes: the texts between a double quote and the next double quote that
        ends a word (followed by a blank, a punctuation mark or the end)."""
        return [m.group(1) for m in re.finditer(r'"(.*?)"(?=[\s.,:;)]|$)', self.what)]

    def quoted_of_file(self):
        """The quoted values that stand for what the file holds. A file cut short says what it ends with or
        after, then what its layout expects there ("... ends before its closing "z" code", "... ends without
        its closing line "$$"", "... ends at character 50 of the line, inside the next group, a code and its
        value or the "$$" total"): a quote after "before", "without" or a place of the layout (", inside")
        is a code the layout expects, which the cut file does not hold."""
        what = self.what
        if self.cut_short():
            m = re.search(r' (before|without) |, inside ', what)
            if m:
                what = what[:m.start()]
        return [m.group(1) for m in re.finditer(r'"(.*?)"(?=[\s.,:;)]|$)', what)]

    def cut_short(self):
        """Whether the sentence is that of a file cut short: "The file ends ..."."""
        return re.match(r'^The (.*? )?(file|workbook) ends ', self.what, re.I) is not None

    def __str__(self):
        return '%s: %s %s' % (self.where, self.what, self.advice)


def _path_of(text):
    """The path in "the cross-reference file C:\\in\\x.csv" or "C:\\in\\adp.csv"."""
    m = re.search(r'[A-Za-z]:\\', text)
    return text[m.start():] if m else text


def parse(transcript):
    """The first stop box of a transcript (bytes or text), or None."""
    if isinstance(transcript, bytes):
        transcript = transcript.decode('latin-1')
    lines = transcript.split('\n')
    for i, line in enumerate(lines):
        if line.startswith(MARKER) and line.endswith(':') and i + 3 < len(lines):
            advice = lines[i + 3]
            if advice.endswith(KEPT):
                advice = advice[:-len(KEPT)]
            return Stop(line[len(MARKER):-1], lines[i + 1], advice)
    return None


def line_of(data, number):
    """Line `number` (from 1) of a file's bytes as the program counts lines (an LF ends a line with the CRs
    right before it; a CR alone only in a file without LF), or None past its end."""
    lines = re.split(rb'\r*\n', data) if b'\n' in data else data.split(b'\r')
    return lines[number - 1] if 0 < number <= len(lines) else None


def faults(transcript, kind, lines, files):
    """The faults of a stop of the fault `kind` (KINDS) that lies on one of `lines` (line numbers; None where
    the fault stands on every line) of a file whose bytes `files` gives by its name as the program names it
    (C:\\in\\adp.csv; a name of `files` that is a base name matches any folder); empty when the stop says what
    it must."""
    stop = parse(transcript)
    if stop is None:
        return ['no stop box in the transcript']
    advice, word = KINDS[kind]
    advices = advice if isinstance(advice, tuple) else (advice,)
    found = []
    if stop.line is None:
        found.append('the stop names no line of a file: %s' % stop)
    elif lines is not None and stop.line not in lines:
        found.append('the stop names line %d, the fault is on line %s: %s' % (
            stop.line, ' or '.join(str(n) for n in sorted(lines)), stop))
    if not any(a in stop.advice for a in advices) and not ANSWER_ADVICE.match(stop.advice):
        found.append('the stop does not give the advice of its kind (%s): %s' % (kind, stop))
    elif word and word not in stop.what:
        found.append('the stop does not say what its kind is (%s): %s' % (word, stop))
    if kind != 'padding' and PADDING_ADVICE in stop.advice:
        found.append('the stop tells the operator to delete what follows a field: %s' % stop)
    data = _file_data(stop.file, files) if stop.file else None
    if data is not None and stop.line:
        here = line_of(data, stop.line)
        after = line_of(data, stop.line + 1)
        for value in (stop.quoted_of_file() if kind == 'cut-short' else stop.quoted()):
            if not _stands(value, here, after):
                found.append('the stop quotes "%s", which does not stand on line %d: %s' % (
                    value, stop.line, stop))
    return found


def _file_data(path, files):
    for name, data in files.items():
        if name.lower() == path.lower() or name.lower() == path.rsplit('\\', 1)[-1].lower():
            return as_read(data)
    return None


def as_read(data):
    """A file's bytes as the program reads its characters: a file that begins with a byte-order mark decoded
    into Windows-1252 text ("?" for a character it cannot hold), any other byte for byte."""
    for mark, encoding in ((b'\xef\xbb\xbf', 'utf-8'), (b'\xff\xfe', 'utf-16-le'), (b'\xfe\xff', 'utf-16-be')):
        if data.startswith(mark):
            text = data[len(mark):].decode(encoding, errors='replace').replace('\ufffd', '?')
            return text.encode('cp1252', errors='replace')
    return data


def _stands(value, line, after):
    """Whether a quoted value stands on `line` (bytes): each part of it up to a line break on its line, the
    part after the break on the line after it."""
    if line is None:
        return False
    parts = value.split('[line break]')
    if parts[0].strip() and parts[0].strip() not in shown(line):
        return False
    if len(parts) > 1 and after is not None and parts[1].strip() and parts[1].strip() not in shown(after):
        return False
    return True
