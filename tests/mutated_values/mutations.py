"""The table of mutations of the mutated values check, and where in a case they go.

A mutation rewrites one value of a case's input and says what the run must give:

  text           a letter of a text value (a name, an id, a department) replaced by a control character:
                 the case's own files with that letter written as a blank, transcript unchanged
  crlf, lf       in a comma-separated line, the field holding that text value quoted, with CR LF (or a lone
                 LF) in place of the letter: the same files with each character of the line break written as
                 a blank, or a stop naming the record
  number-control an hours, amount or pay-rate value holding a control character: a stop naming the record
                 and the value
  number-quoted  the same value as a quoted "1,250.00": a stop naming the record and the value
  number-quoted-formed  the same, for a value the rules write in a form of their own: tried only where
                 allowed.txt says the rules read it with its comma as one value, written as 1250
  number-exponent the same value as 1e3, in a side file beside the input or a workbook cell: a stop naming
                 the side file (by its name) or the cell, and showing the value
  number-break, number-large, number-error  a number cell of a workbook case as a text holding a line break,
                 as the number 1E16 (17 whole digits, quoted 10000000000000000) and as the error value #N/A
                 of a formula: a stop naming that cell, showing the value (the large number in plain digits
                 with its digits' words); a control character in such a cell or in a side file's value must name the cell or
                 the side file as well
  text-error     a text cell of a workbook case whose word reaches the expected files holding the error value
                 #N/A of a formula: a stop naming the cell (a text cell holding a line break is a text
                 mutation: written as a blank)
  number-comma   the same value as each text that is no number only because of its commas (COMMA_FORMS:
                 "12,34", ",5", "1.234,50", "$12,34", "1,5e3" ... in its quoted field where the line is
                 comma-separated; in a workbook a text cell of that text): a stop naming the record and the
                 value, never the number without its commas, before any test of the system's own
  number-comma-formed  the same, for a value the rules write in a form of their own: tried only where
                 allowed.txt says the rules read it as one value (a number the rules work out from other
                 values may come from a field they do not use)

Every choice is made from the case's own bytes, so a run of the check always makes the same mutations.
"""
import os
import re
import zlib

CONTROLS = (0x01, 0x1F, 0x0B, 0x1A)
QUOTED_NUMBER = b'"1,250.00"'
WORD = re.compile(rb'(?<![A-Za-z0-9_])[A-Za-z]{4,}(?![A-Za-z0-9_])')
# Words the writers put into the audit trail and the exception files themselves: never the input's.
WRITERS_WORDS = {b'Hours', b'Dollars', b'Dept', b'Shift', b'dollars', b'written', b'unrecognized', b'found',
                 b'Employee', b'exceeds', b'Payroll'}
QUOTED_FIELD = re.compile(rb'(?:^|,)"[^"\r\n,]*"(?:,|\r|\n|$)', re.M)
NUMBER = re.compile(rb'-?(?:\d+\.?\d*|\.\d+)$')
NUMBER_SEPARATORS = set(b' \t,;|"\r\n')
# The fields of an import line that hold numbers (1-based): pay rate, hours, amount.
NUMBER_FIELDS = ((8, 'pay rate'), (9, 'hours'), (15, 'amount'))
TEXTS_PER_CASE = 2


def choice(name, n):
    """A deterministic pick among n things for the case `name`."""
    return zlib.crc32(name.encode('latin-1')) % n if n else 0


def control_of(name, k):
    return CONTROLS[(zlib.crc32(name.encode('latin-1')) + k) % len(CONTROLS)]


def words_of(data):
    return [(m.start(), m.group()) for m in WORD.finditer(data)]


def count_words(blobs):
    counts = {}
    for data in blobs:
        for _, w in words_of(data):
            counts[w] = counts.get(w, 0) + 1
    return counts


def blanked(files, word, at, width=1):
    """The expected files with the letter `at` of `word` written as `width` blanks, wherever the word stands."""
    pattern = re.compile(rb'(?<![A-Za-z0-9_])' + re.escape(word) + rb'(?![A-Za-z0-9_])')
    replacement = word[:at] + b' ' * width + word[at + 1:]
    return {name: data if name == 'transcript.txt' else pattern.sub(lambda _: replacement, data)
            for name, data in files.items()}


def comma_separated(line):
    """Whether a line is one of comma-separated fields (not a line of fixed positions that holds a comma,
    as in "Quill, Mara")."""
    return line.count(b',') >= 3


def delimited(line):
    return comma_separated(line) or line.count(b'\t') >= 2 or line.count(b'|') >= 2 or line.count(b';') >= 3


def line_span(data, at):
    """(start, end) of the line holding offset `at`, line ends left out."""
    start = max(data.rfind(b'\r', 0, at), data.rfind(b'\n', 0, at)) + 1
    ends = [e for e in (data.find(b'\r', at), data.find(b'\n', at)) if e >= 0]
    return start, min(ends) if ends else len(data)


def csv_field(line, at):
    """(start, end) of the comma-separated field of `line` holding offset `at`, quotes honoured."""
    start = 0
    i = 0
    quoted = False
    while i < len(line):
        c = line[i]
        if c == 0x22:
            quoted = not quoted
        elif c == 0x2C and not quoted:
            if start <= at < i:
                return start, i
            start = i + 1
        i += 1
    return start, len(line)


def text_candidates(sources, targets, expected):
    """(rel, offset, word) of each word of `targets` that stands once in `sources` and reaches the expected
    files, and is no word the writers put there themselves."""
    counts = count_words(sources)
    outputs = b'\n'.join(data for n, data in expected.items() if n != 'transcript.txt')
    transcript = expected.get('transcript.txt', b'')
    out_words = count_words([outputs])
    return [(rel, at, w) for rel in sorted(targets) for at, w in words_of(targets[rel])
            if counts.get(w) == 1 and w in out_words and w not in WRITERS_WORDS and w not in transcript]


def text_mutations(name, sources, targets, expected):
    """The text, crlf and lf mutations of a case.

    sources: every text the case's run reads or is told (bytes), to find words that occur once;
    targets: {relative path: bytes} of the files a mutation may rewrite (text inputs, .cells fixtures);
    expected: the case's expected files (name -> bytes)."""
    candidates = text_candidates(sources, targets, expected)
    if not candidates:
        return quoted_field_breaks(name, sources, targets, expected)
    first = choice(name, len(candidates))
    picked = [candidates[first]]
    for rel, at, w in candidates[first + 1:] + candidates[:first]:
        if len(picked) == TEXTS_PER_CASE:
            break
        if rel != picked[0][0] or line_span(targets[rel], at) != line_span(targets[rel], picked[0][1]):
            picked.append((rel, at, w))
    result = []
    for k, (rel, at, w) in enumerate(picked):
        letter = len(w) // 2
        data = targets[rel]
        pos = at + letter
        control = control_of(name, k)
        if rel.endswith('.cells'):
            mutated = cells_with_control(data, pos, control)
            if mutated is None:
                continue
        else:
            mutated = data[:pos] + bytes([control]) + data[pos + 1:]
        what = 'text %r letter %d as \\x%02x in %s' % (w.decode('latin-1'), letter + 1, control, rel)
        result.append(('text', what, {rel: mutated}, blanked(expected, w, letter)))
        if rel.endswith('.cells') and k == 0:
            result += cell_text_mutations(w, letter, rel, data, pos, expected)
        if rel.endswith('.cells') or k > 0:
            continue
        start, end = line_span(data, at)
        line = data[start:end]
        if not comma_separated(line):
            continue
        a, b = csv_field(line, at - start)
        field = line[a:b]
        quoted = len(field) >= 2 and field[:1] == b'"' and field[-1:] == b'"' and field.count(b'"') == 2
        if not quoted and b'"' in field:
            continue
        # A field the file does not quote is put in quotes where the file quotes other fields: its reader
        # then honours quotes, or meets them in every case it has.
        if not quoted and not QUOTED_FIELD.search(data):
            continue
        inner = field[1:-1] if quoted else field
        off = pos - start - a - (1 if quoted else 0)
        if not quoted:
            # The field in quotes alone must give the case's own files; where it does not, the reader takes
            # quotes as characters, and the line breaks below are not tried.
            mutated = data[:start + a] + b'"' + field + b'"' + data[start + b:]
            result.append(('quoted', 'the field %r of %s in quotes' % (field.decode('latin-1'), rel),
                           {rel: mutated}, expected))
        for kind, brk in (('crlf', b'\r\n'), ('lf', b'\n')):
            if kind == 'crlf' and b'\r' not in data:
                continue  # a file without CR ends its lines at LF: a CR would change how every line is read
            broken = b'"' + inner[:off] + brk + inner[off + 1:] + b'"'
            mutated = data[:start + a] + broken + data[start + b:]
            what = '%s in place of letter %d of %r in the field %r of %s' % (
                kind.upper(), letter + 1, w.decode('latin-1'), field.decode('latin-1'), rel)
            result.append((kind, what, {rel: mutated}, blanked(expected, w, letter, len(brk))))
    if not any(kind in ('crlf', 'lf') for kind, _, _, _ in result):
        result += quoted_field_breaks(name, sources, targets, expected)
    return result


def cell_text_mutations(word, letter, rel, data, pos, expected):
    """The mutations of a text cell of a workbook case whose word reaches the expected files: a line break
    typed into it (Alt+Enter) in place of the letter at `pos`, written as a blank as any control character;
    and the cell holding the error value #N/A of a formula in place of its text, which the rules write: a
    stop naming the cell."""
    result = []
    broken = cells_with_control(data, pos, 0x0A)
    if broken is not None:
        what = 'text %r letter %d as a line break (\\x0a) in %s' % (word.decode('latin-1'), letter + 1, rel)
        result.append(('text', what, {rel: broken}, blanked(expected, word, letter)))
    start, end = line_span(data, pos)
    ref = CELL_REF.match(data[start:end])
    if ref:
        what = 'the cell %s holding %r as the error #N/A, in %s' % (
            ref.group(1).decode('latin-1'), word.decode('latin-1'), rel)
        error = data[:start] + ref.group(0) + b'=NA() -> #N/A' + data[end:]
        result.append(('text-error', what, {rel: error}, (None, None, (b'#N/A',), b'cell ' + ref.group(1))))
    return result


def cells_with_control(data, pos, control):
    """A .cells fixture with the character at `pos` as the escape \\xHH, its value put in quotes if it was
    not; None when the character does not stand in a text value."""
    start, end = line_span(data, pos)
    line = data[start:end]
    eq = line.find(b' = ')
    if eq < 0 or pos - start < eq + 3:
        return None
    value = line[eq + 3:].rstrip()
    if value.startswith(b'='):
        return None
    off = pos - start - eq - 3
    if value[:1] == b'"' and value[-1:] == b'"':
        new = value[:off] + b'\\x%02X' % control + value[off + 1:]
    else:
        new = b'"' + value[:off] + b'\\x%02X' % control + value[off + 1:] + b'"'
    return data[:start] + line[:eq + 3] + new + data[end:]


def import_fields(line):
    """The fields of an import line (quotes kept), or None when it is not one comma-separated record: a
    quoted field ends at its closing quote, and a quote stands nowhere else."""
    fields = []
    i = 0
    n = len(line)
    while True:
        if i < n and line[i] == 0x22:
            close = line.find(b'"', i + 1)
            if close < 0 or (close + 1 < n and line[close + 1] != 0x2C):
                return None
            fields.append(line[i:close + 1])
            i = close + 1
        else:
            comma = line.find(b',', i)
            end = n if comma < 0 else comma
            if b'"' in line[i:end]:
                return None
            fields.append(line[i:end])
            i = end
        if i >= n:
            return fields
        i += 1
        if i == n:
            fields.append(b'')
            return fields


NUMBER_TOKEN = re.compile(rb'(?<![\w.\-])-?(?:\d+\.?\d*|\.\d+)(?![\w.])')


def same_numbers(data, value):
    """(offset, text) of every number in `data` that gives `value` written with two decimals at most."""
    want = float(value)
    return [(m.start(), m.group()) for m in NUMBER_TOKEN.finditer(data)
            if m.group() != value and len(m.group().partition(b'.')[2]) <= 3
            and abs(float(m.group()) - want) <= 0.0051]


NUMBER_TOKEN_RUN = re.compile(rb'[^ \t,;|"\r\n]+')
_number_token_index = {}


def number_token_index(data):
    """Every run of characters between separators in `data` (the ends of the data count as separators), with
    the offsets where it stands: made once for each input, as a case's inputs are searched for the value of
    every number field of every import line."""
    held = _number_token_index.get(id(data))
    if held is not None and held[0] is data:
        return held[1]
    index = {}
    for m in NUMBER_TOKEN_RUN.finditer(data):
        index.setdefault(m.group(), []).append(m.start())
    index = {token: tuple(offsets) for token, offsets in index.items()}
    if len(_number_token_index) >= 16:
        _number_token_index.clear()
    _number_token_index[id(data)] = (data, index)
    return index


def number_spots(data, value):
    """Offsets of `value` standing alone between separators in `data` (a sequence not to be changed)."""
    if value and not any(c in NUMBER_SEPARATORS for c in value):
        return number_token_index(data).get(value, ())
    spots = []
    i = data.find(value)
    while i >= 0:
        before = data[i - 1] if i > 0 else 0x20
        after = data[i + len(value)] if i + len(value) < len(data) else 0x20
        if before in NUMBER_SEPARATORS and after in NUMBER_SEPARATORS:
            spots.append(i)
        i = data.find(value, i + 1)
    return spots


CELL = re.compile(rb'^[A-Z]{1,3}[0-9]+ = (\S+)[ \t]*$', re.M)


def cell_spots(data, value):
    """Offsets of the number cells of a .cells fixture whose value is `value` as it stands."""
    return [m.start(1) for m in CELL.finditer(data) if m.group(1) == value]


# Texts that are no number only because of their commas: without them each is a number or an exponent form.
# A decimal comma, a comma before or after the digits, commas in the wrong groups, a comma after a decimal
# point, with a currency sign, a sign, an exponent.
COMMA_FORMS = (b'12,34', b'0,5', b'1,2345', b'1,23,456', b',5', b'5,', b'12.5,', b'1.234,50', b'$12,34',
               b'-12,34', b'1,5e3')


def comma_field(data, at, end_at, start, end):
    """Whether the value at `at`..`end_at` of the line `start`..`end` is a field of its own between commas
    (or a line end) of a line that holds a comma: a short line of a comma-separated file ("2003,10.5", a
    record that runs over two lines), where a spreadsheet program writes "7,5" in quotes."""
    before = data[at - 1:at] if at > start else b''
    after = data[end_at:end_at + 1] if end_at < end else b''
    return b',' in data[start:end] and before in (b'', b',', b'"') and after in (b'', b',', b'"')


def comma_mutations(label, value, line, rel, data, at, start, end, split, formed):
    """The number-comma mutations of `value` standing at `at` in `data`, one for each of COMMA_FORMS."""
    result = []
    for text in COMMA_FORMS:
        mutation = comma_mutation(label, value, line, rel, data, at, start, end, split, formed, text)
        if mutation:
            result.append(mutation)
    return result


def comma_mutation(label, value, line, rel, data, at, start, end, split, formed, text):
    """The number-comma mutation of `value` standing at `at` in `data` (a text input; `split`: its line is
    one of delimited fields) as `text`, or None where a line of fixed positions has no room for it;
    number-comma-formed for a value the rules write in a form of their own (`formed`: tried where they read
    it as one value)."""
    end_at = at + len(value)
    # The stop shows the text with its comma; a rule that puts a sign before the value may show it without
    # its own ("-8,5" negated is "8,5").
    shown = [(text.lstrip(b'-+'),)]
    if (split and comma_separated(data[start:end])) or comma_field(data, at, end_at, start, end):
        # In a comma-separated line the value stands in quotes; a reader that cuts at every comma meets its
        # first piece, the quote and the digits before the comma.
        if at > 0 and data[at - 1] == 0x22 and end_at < len(data) and data[end_at] == 0x22:
            at, end_at = at - 1, end_at + 1
        new = b'"' + text + b'"'
        shown.append((b'"' + text.partition(b',')[0],))
    else:
        new = text
        if not split:
            # In a line of fixed positions (or of values separated by blanks) the text takes the value's own
            # positions, blanks before it where it is shorter; a longer one would reach into the next field
            # or join the value before. Only a value of one character, where no text fits, gives its text the
            # blanks before it, or after it; where the layout reads the value's own positions only, the stop
            # shows the part of the text that stands there.
            room = len(new) - len(value)
            if room <= 0:
                new = b' ' * -room + new
            elif len(value) > 1:
                return None
            elif at - room >= start and not data[at - room:at].strip():
                at -= room
                shown.append((new[room:].strip(),))
            elif end_at + room <= end and not data[end_at:end_at + room].strip():
                end_at += room
                shown.append((new[:len(value)].strip(),))
            else:
                return None
    what = '%s %r of the import line %r as %r, in %s' % (
        label, value.decode('latin-1'), line.decode('latin-1'), new.decode('latin-1'), rel)
    return ('number-comma-formed' if formed else 'number-comma', what, {rel: data[:at] + new + data[end_at:]},
            (label, value, shown))


def every_spot_with_control(name, k, label, line, targets, spots):
    """One number-control mutation putting the control character into each of `spots` (rel, at, text) at
    once; the stop must show one of them."""
    control = control_of(name, k)
    rewritten = dict((rel, targets[rel]) for rel, _, _ in spots)
    shown = []
    for rel, at, value in sorted(spots, key=lambda s: (s[0], -s[1])):  # from the end, offsets stay put
        data = rewritten[rel]
        c = 0x01 if control == 0x1A else control  # never an end-of-file mark
        if len(value) >= 2:
            mid = at + len(value) // 2
            rewritten[rel] = data[:mid] + bytes([c]) + data[mid + 1:]
            shown.append((data[at:mid], data[mid + 1:at + len(value)]))
        elif delimited(data[slice(*line_span(data, at))]):
            rewritten[rel] = data[:at + 1] + bytes([c]) + data[at + 1:]
            shown.append((value, b''))
    if not shown:
        return []
    what = '%s %r of the import line %r with a control character in each of %s, in %s' % (
        label, spots[0][2].decode('latin-1'), line.decode('latin-1'),
        ', '.join(repr(v.decode('latin-1')) for _, _, v in spots), ', '.join(sorted(rewritten)))
    return [('number-control', what, rewritten, (label, spots[0][2], shown))]


def number_mutations(name, targets, import_data, input_rel=None):
    """The number-control and number-quoted mutations of a case: on one import line (picked by the case's
    name), each number field whose text stands once in the text inputs (its input `input_rel` or a side
    file beside it, whose stop must name that file) or in a .cells fixture (cell_number_mutations)."""
    lines = [l for l in import_data.split(b'\r\n') if l]
    if not lines:
        return []
    line = lines[choice(name, len(lines))]
    fields = import_fields(line) or []
    result = []
    for k, (index, label) in enumerate(NUMBER_FIELDS):
        if index > len(fields):
            continue
        value = fields[index - 1]
        if not NUMBER.match(value) or not value.strip(b'-.0'):
            continue
        spots = [(rel, at, value) for rel in sorted(targets) for at in (
            cell_spots(targets[rel], value) if rel.endswith('.cells') else number_spots(targets[rel], value))]
        formed = False
        if not spots:
            # The rules may write the number in a form of their own (7.5 as 7.50, 15.125 as 15.13): the one
            # number of the text inputs that gives it. Such rules read the value as a number, and a quoted
            # "1,250.00" may be one by them (number-quoted-formed).
            spots = [(rel, at, token) for rel in sorted(targets) if not rel.endswith('.cells')
                     for at, token in same_numbers(targets[rel], value)]
            formed = True
        elif len(spots) == 1 and not spots[0][0].endswith('.cells'):
            # The value stands once as written and again in another form that the rules may write the same
            # way (a rate 9.000 written 9.00 beside an amount 9.00 of another field): the import line may hold
            # either, so each takes the control character in one run, and the quoted number is not tried.
            others = [(rel, at, token) for rel in sorted(targets) if not rel.endswith('.cells')
                      for at, token in same_numbers(targets[rel], value)]
            if others:
                result += every_spot_with_control(name, k, label, line, targets, spots + others)
                continue
        if len(spots) != 1:
            continue
        rel, at, value = spots[0]
        data = targets[rel]
        control = control_of(name, k)
        if rel.endswith('.cells'):
            result += cell_number_mutations(label, value, line, rel, data, at, control)
            # The same cell as a text cell holding a number written with commas payroll cannot read.
            end = at + len(value)
            for comma in COMMA_FORMS:
                what = '%s %r of the import line %r as the text cell "%s", in %s' % (
                    label, value.decode('latin-1'), line.decode('latin-1'), comma.decode('latin-1'), rel)
                result.append(('number-comma', what, {rel: data[:at] + b'"' + comma + b'"' + data[end:]},
                               (label, value, [(comma.lstrip(b'-+'),)])))
            continue
        start, end = line_span(data, at)
        split = delimited(data[start:end])
        if control == 0x1A and not data[at + len(value):].strip(b'\r\n\x1a'):
            control = 0x01  # Ctrl-Z with nothing but line ends after it is the end-of-file mark, no data
        if len(value) >= 2:
            mid = at + len(value) // 2
            mutated = data[:mid] + bytes([control]) + data[mid + 1:]
            shown = (data[at:mid], data[mid + 1:at + len(value)])
        elif split:
            mutated = data[:at + 1] + bytes([control]) + data[at + 1:]
            shown = (value, b'')
        else:
            continue
        what = '%s %r of the import line %r with \\x%02x, in %s' % (
            label, value.decode('latin-1'), line.decode('latin-1'), control, rel)
        place = None if input_rel is None or rel == input_rel else os.path.basename(rel).encode('latin-1')
        result.append(('number-control', what, {rel: mutated}, (label, value, shown, place)))
        result += comma_mutations(label, value, line, rel, data, at, start, end, split, formed)
        end_at = at + len(value)
        if place is not None and split:
            # A side file's number in exponent form: no number, and the import line could not carry it.
            what = '%s %r of the import line %r as 1e3, in the side file %s' % (
                label, value.decode('latin-1'), line.decode('latin-1'), rel)
            result.append(('number-exponent', what, {rel: data[:at] + EXPONENT + data[end_at:]},
                           (label, value, (EXPONENT,), place)))
        if split:
            if at > 0 and data[at - 1] == 0x22 and end_at < len(data) and data[end_at] == 0x22:
                quoted = data[:at - 1] + QUOTED_NUMBER + data[end_at + 1:]
            else:
                quoted = data[:at] + QUOTED_NUMBER + data[end_at:]
        else:
            # In a line of fixed positions the quoted number takes the blanks before the value, or after it.
            room = len(QUOTED_NUMBER) - len(value)
            if at - room >= start and not data[at - room:at].strip():
                quoted = data[:at - room] + QUOTED_NUMBER + data[end_at:]
            elif end_at + room <= end and not data[end_at:end_at + room].strip():
                quoted = data[:at] + QUOTED_NUMBER + data[end_at + room:]
            else:
                continue
        what = '%s %r of the import line %r as "1,250.00", in %s' % (
            label, value.decode('latin-1'), line.decode('latin-1'), rel)
        # A number the rules write in a form of their own is tried as a quoted "1,250.00" only where those
        # rules read it as one value (allowed.txt): elsewhere what they make of it is not known here.
        result.append(('number-quoted-formed' if formed else 'number-quoted', what, {rel: quoted},
                       (label, value, ())))
    return result


# The values a workbook cell of a number field may hold that no rule can take as the number meant: kind,
# how the .cells fixture writes the cell (from the number's text and a control character), and what the stop
# must show of it.
EXPONENT = b'1e3'
LARGE_NUMBER = b'1E16'  # a number cell of 17 whole digits, more than payroll reads: quoted in plain digits


def cell_number_mutations(label, value, line, rel, data, at, control):
    """The mutations of a number cell of a workbook case: a text cell holding a control character or a line
    break (Alt+Enter), the text 1e3, the number 1E16 and the error value #N/A of a formula. Each must stop
    the run naming that cell (sheet, row and column) and showing the value."""
    ref = CELL_REF.match(data[slice(*line_span(data, at))]).group(1)
    mid = len(value) // 2 if len(value) >= 2 else 1
    end = at + len(value)
    forms = [('number-control', b'"' + value[:mid] + b'\\x%02X' % control + value[mid + 1:] + b'"',
              (value[:mid], value[mid + 1:])),
             ('number-break', b'"' + value[:mid] + b'\\x0A' + value[mid + 1:] + b'"', (value[:mid], value[mid + 1:])),
             ('number-exponent', b'"' + EXPONENT + b'"', (EXPONENT,)),
             ('number-large', LARGE_NUMBER, (b'10000000000000000', b'15 whole digits')),
             ('number-error', b'=NA() -> #N/A', (b'#N/A',))]
    result = []
    for kind, cell, shown in forms:
        what = '%s %r of the import line %r as the cell %s = %s, in %s' % (
            label, value.decode('latin-1'), line.decode('latin-1'), ref.decode('latin-1'),
            cell.decode('latin-1'), rel)
        result.append((kind, what, {rel: data[:at] + cell + data[end:]}, (label, value, shown, b'cell ' + ref)))
    return result


CELL_REF = re.compile(rb'^([A-Z]{1,3}[0-9]+) = ')
# The number kinds whose runs must stop naming the place of the value and showing it.
NUMBER_STOP_KINDS = ('number-control', 'number-break', 'number-exponent', 'number-large', 'number-error')


QUOTED_TEXT = re.compile(rb'(?:^|(?<=,))"([^"\r\n]*[A-Za-z][^"\r\n]*)"(?=,|\r|\n|$)', re.M)


def quoted_field_breaks(name, sources, targets, expected):
    """Where no single word will do (a name that stands in a heading as well): the crlf and lf mutations of
    a quoted text field of a comma-separated line whose text stands once in the case and reaches the
    expected files, with the line break in place of its middle character."""
    outputs = b'\n'.join(data for n, data in expected.items() if n != 'transcript.txt')
    transcript = expected.get('transcript.txt', b'')
    found = []
    for rel in sorted(targets):
        if rel.endswith('.cells'):
            continue
        data = targets[rel]
        for m in QUOTED_TEXT.finditer(data):
            text = m.group(1)
            start, end = line_span(data, m.start())
            if len(text) < 4 or not comma_separated(data[start:end]) or text in transcript:
                continue
            if text not in outputs or sum(src.count(text) for src in sources) != 1:
                continue
            found.append((rel, m.start(1), text))
    if not found:
        return []
    rel, at, text = found[choice(name, len(found))]
    data = targets[rel]
    middle = len(text) // 2
    result = []
    for kind, brk in (('crlf', b'\r\n'), ('lf', b'\n')):
        if kind == 'crlf' and b'\r' not in data:
            continue
        mutated = data[:at + middle] + brk + data[at + middle + 1:]
        want = {n: d if n == 'transcript.txt' else
                d.replace(text, text[:middle] + b' ' * len(brk) + text[middle + 1:]) for n, d in expected.items()}
        what = '%s in place of character %d of the quoted field %r of %s' % (
            kind.upper(), middle + 1, text.decode('latin-1'), rel)
        result.append((kind, what, {rel: mutated}, want))
    return result
