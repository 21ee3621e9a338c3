"""The line-break kinds of the mutated values check: a value of a comma- or tab-separated export broken over
two lines.

A line break typed into a value (a name typed over two lines in the program that wrote the export) splits
the line that holds it in two: an LF alone in the middle of the line. Each case whose input is a comma- or
tab-separated text with LF line ends gets such an LF, one run each:

  line-break        in the middle of a value that reaches the import (a word that stands once in the case,
                    else a number of one import line that stands once in the input), where it stands
                    outside quotes: the value's two parts on two lines;
  line-break-field  right after the comma (or tab) that ends that value's field: the line ends in an empty
                    field, and the rest of the record stands on the next line.

Where the run stops, the stop names the line where the record broke, says that a line break splits the
record and gives its advice (join the record's lines, or export again); never the advice to delete what
follows a field, which would delete a value of the record. The line where the record broke is the line that
holds the first part, or the line that holds the second: a value broken at the end of its line leaves its
record whole on the first line, and the record read from the second part is the one that breaks there. Where
the case's own input writes the record over lines (a line that ends short of the fields its file's lines
hold, the widest line counting, and the lines after it), its first line is where it broke. A value broken in the file's last line
leaves a short last line that its line end does not tell from an export cut right after a line end: there
the stop may also name that line, or the end after it, as a file cut short.

A line broken right after a separator holds whole values only: where the rules read each line as it stands,
its first part may be a record of its own, and the line after it a line whose value is no number, which the
stop may name there as such (a value that stands on that line, the advice to correct it).

A run whose rules read the two parts as such lines are read (fields a line does not reach are empty, a line
that is no record is passed over) may end ready, where the file cannot tell the LF from a line end (a file
written with LF). Among lines that end in CR LF the LF is a line break inside its line (breaks_line): there
every run stops naming the line where it stands, as a line break; none ends ready, and the stop is not that
of a file cut short.

The lone-lf kinds try that rule on every text input whose lines end in CR LF, whatever its shape:

  lone-lf           an LF alone put between the first two characters of a value of a middle line (a file of
                    fewer than three lines: its last line);
  lone-lf-field     an LF alone put right after the first comma or tab of that line.

Each run stops naming that line as a line break, or ends ready with the case's own files, where the LF stood
inside a quoted value that the reader keeps over lines: with a blank for it in that value. A reader of
fixed-length records reads each record by its own line end (stray_line_feed.py): there the run stops, or
gives the case's own files.
"""
import re

from mutations import NUMBER, NUMBER_FIELDS, choice, delimited, import_fields, line_span, number_spots
from mutations import text_candidates

KINDS = ('line-break', 'line-break-field')
LONE_KINDS = ('lone-lf', 'lone-lf-field')


def breaks_line(data, at):
    """Whether the LF at `at` of `data`, with no CR right before it, is a line break inside its line rather
    than a line end: the CR LF line ends cut the data into stretches; an LF before the first of them ends a
    line, and so does every LF after the last one in data that ends in an LF; elsewhere an LF with a character
    other than LF before it and another after it in its stretch is a break."""
    if b'\r\n' not in data[:at]:
        return False
    k = at
    while k > 0 and data[k - 1:k] == b'\n':
        k -= 1
    if k == 0 or data[k - 1:k] == b'\r':
        return False
    k = at + 1
    while data[k:k + 1] == b'\n':
        k += 1
    crs = k
    while data[crs:crs + 1] == b'\r':
        crs += 1
    if k >= len(data) or crs >= len(data) or (crs > k and data[crs:crs + 1] == b'\n'):
        return False
    return b'\r\n' in data[at:] or not data.endswith(b'\n')


def is_delimited(data):
    """Whether a text is a comma- or tab-separated export: at least half of its lines that are not blank are
    delimited lines, and it holds LF line ends."""
    if b'\n' not in data or b'\x00' in data:
        return False
    lines = [l for l in re.split(rb'\r*\n', data) if l.strip(b' \t\x1a')]
    return bool(lines) and sum(delimited(l) for l in lines) * 2 >= len(lines)


def outside_quotes(data, at):
    start, _ = line_span(data, at)
    return data[start:at].count(b'"') % 2 == 0


def field_end(data, at):
    """The offset just after the separator that ends the field holding `at` on its line, or None where the
    field is the line's last."""
    _, end = line_span(data, at)
    line = data[at:end]
    ends = [i for i in (line.find(b','), line.find(b'\t')) if i >= 0]
    return at + min(ends) + 1 if ends else None


def line_number(data, at):
    return data.count(b'\n', 0, at) + 1


def line_break_mutations(name, input_rel, sources, texts, expected, imports):
    """The line-break mutations of a case whose input `input_rel` is a delimited text: each as (kind, what,
    {rel: bytes}, (rel, line number of the broken line))."""
    data = texts.get(input_rel) if input_rel else None
    if not data or not is_delimited(data):
        return []
    spots = []
    for rel, at, word in text_candidates(sources, {input_rel: data}, expected):
        start, end = line_span(data, at)
        if delimited(data[start:end]) and outside_quotes(data, at):
            spots.append((at, word))
    if not spots:
        for line in (l for l in imports.split(b'\r\n') if l):
            fields = import_fields(line) or []
            for index, _ in NUMBER_FIELDS:
                value = fields[index - 1] if index <= len(fields) else b''
                if len(value) < 2 or not NUMBER.match(value) or not value.strip(b'-.0'):
                    continue
                found = number_spots(data, value)
                if len(found) == 1 and outside_quotes(data, found[0]) and \
                        delimited(data[slice(*line_span(data, found[0]))]):
                    spots.append((found[0], value))
        spots = sorted(set(spots))
    if not spots:
        return []
    at, value = spots[choice(name, len(spots))]
    result = []
    middle = at + len(value) // 2
    line = line_number(data, at)
    broken = data[:middle] + b'\n' + data[middle:]
    result.append(('line-break', 'an LF alone inside %r (after %r) on line %d of %s' % (
        value.decode('latin-1'), value[:len(value) // 2].decode('latin-1'), line, input_rel),
        {input_rel: broken}, (input_rel, line, breaks_line(broken, middle))))
    after = field_end(data, at)
    if after is not None:
        broken = data[:after] + b'\n' + data[after:]
        result.append(('line-break-field', 'an LF alone after the field of %r on line %d of %s' % (
            value.decode('latin-1'), line, input_rel), {input_rel: broken},
            (input_rel, line, breaks_line(broken, after))))
    return result


SEPARATORS = b' ,\t"|;'


def lone_line_feed_mutations(texts, input_rel):
    """The lone-lf mutations of a case whose input `input_rel` is a text whose lines end in CR LF: each as
    (kind, what, {rel: bytes}, (rel, line number, the value broken or None, where in it)). Only where the LF
    put in is a line break by the rule (breaks_line)."""
    data = texts.get(input_rel) if input_rel else None
    if not data or b'\x00' in data or data.count(b'\r\n') * 2 <= data.count(b'\n'):
        return []
    lines = [(m.start(), m.start() + len(m.group().rstrip(b'\r\n'))) for m in re.finditer(rb'[^\n]*\n|[^\n]+$', data)]
    lines = [(a, b) for a, b in lines if data[a:b].strip(b' \t\x1a')]
    if not lines:
        return []
    start, end = lines[len(lines) // 2] if len(lines) >= 3 else lines[-1]
    line = line_number(data, start)
    text = data[start:end]
    result = []

    def quoted_value(at):
        """The word around `at` where it stands inside a quoted value (one that a reader keeps over lines
        included: the quotes before it in the file tell), and the place of `at` in it; (None, 0) outside
        quotes."""
        if data[:at].count(b'"') % 2 == 0:
            return None, 0
        open_ = data.rfind(b'"', 0, at) + 1
        close = data.find(b'"', at)
        close = close if close >= 0 else len(data)
        # The value, and the word of it around the break (a system may write a name's parts in another
        # order): the files hold one of them with a blank for the LF.
        i, j = at, at
        while i > open_ and data[i - 1:i] not in b', \t\r\n':
            i -= 1
        while j < close and data[j:j + 1] not in b', \t\r\n':
            j += 1
        return [(data[open_:close], at - open_), (data[i:j], at - i)], 0

    run = re.search(rb'[^' + re.escape(SEPARATORS) + rb'\r]{2,}', text)
    if run:
        at = start + run.start() + 1
        mutated = data[:at] + b'\n' + data[at:]
        if breaks_line(mutated, at):
            result.append(('lone-lf', 'an LF alone inside %r (after %r) on line %d of %s' % (
                run.group().decode('latin-1'), run.group()[:1].decode('latin-1'), line, input_rel),
                {input_rel: mutated}, (input_rel, line) + quoted_value(at)))
    sep = re.search(rb'[,\t](?=[^\r\n])', text)
    if sep:
        at = start + sep.end()
        mutated = data[:at] + b'\n' + data[at:]
        if breaks_line(mutated, at):
            result.append(('lone-lf-field', 'an LF alone after the first separator of line %d of %s' % (
                line, input_rel), {input_rel: mutated}, (input_rel, line) + quoted_value(at)))
    return result


def fields_of(line):
    """The number of comma- or tab-separated fields of a line, quotes honoured."""
    quoted = False
    count = 1
    for c in line:
        if c == 0x22:
            quoted = not quoted
        elif c in (0x2C, 0x09) and not quoted:
            count += 1
    return count


def broken_lines(data, line):
    """The lines of a mutated file that the stop of a line break put into line `line` of its original `data`
    may name (line numbers of the mutated file), and whether the second part is the file's last line."""
    lines = re.split(rb'\r*\n', data)
    width = max(fields_of(l) for l in lines)
    named = {line, line + 1}
    before = line - 1
    while before >= 1 and lines[before - 1].strip() and fields_of(lines[before - 1]) < width:
        named.add(before)
        before -= 1
    last = max(i for i, l in enumerate(lines, 1) if l.strip(b' \t\x1a')) if any(lines) else 0
    return named, line == last
