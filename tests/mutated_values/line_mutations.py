"""The mutations of the mutated values check that rewrite quotes, line ends and keys as operators' files
carry them:

  doubled-quote  a letter of a text value in a comma-separated line as a doubled quote inside its quoted
                 field ("Sm""th"), or as a doubled quote and a comma ("Sm"",th"): the import line holds the
                 value with the quote as a blank (in its fields other than employee number and name the comma
                 too), the audit trail and the exception files hold it as read; or a stop naming the record
  cr, cr-quoted  a letter of a text value as a carriage return alone, in the field as it stands or in quotes,
                 in the file as it is or with its lines ending the other way (CR LF for LF): the same files
                 with a blank there, or a stop naming the record
  mixed-ends     a part of each text input written apart with the other kind of line end (LF alone in a CR LF
                 file, CR LF in an LF file): the lines before the first line that holds a double quote (a
                 part at the start), or after the last one (a part at the end, only in a file that ends in a
                 line end), at least two lines each; in a file without a double quote, its first or its
                 second half. A part written with LF stands where the file itself tells its line ends: before
                 the first CR LF, or after the last one in a file that ends in a line end. Exactly the case's
                 own files
  comma-name     a letter of a name as a comma, the name field in quotes: the import line's name holds the
                 comma (its other fields a blank), the audit trail holds it as read; or a stop naming the record
  number-empty   an hours, amount or pay-rate field of one import line, standing once in a comma-separated
                 input, as "": the files of the same input with that field empty (a run of its own), or a stop
                 naming the record
  key-control    the employee number of one import line with a control character in each place it stands in
                 the input: a stop naming the line or record, no file
  cr-cr-lf       every line end of each text input as CR CR LF (a file whose line ends were converted twice):
                 exactly the case's own files
  blank-ends     three blanks before every line end of the input of a system that reads fixed-length records
                 (each line padded past its layout): exactly the case's own files, or a stop naming the record
  opening        where each fixed-length record opens with the line end of the line before, the first
                 record's two opening characters (not used) in each other form a file may open with: two
                 blanks, two other characters, a line end: exactly the case's own files
  padded         each comma-separated text input as a spreadsheet program saves it again when some row is
                 wider than the rest: two empty fields (",,") before every line end: a reader that reads line
                 by line gives the case's own files (the padding lies past the fields its layout reads, or is
                 read as the rules say), one that reads a fixed number of fields per record over lines stops
                 naming the line; never ready with a record shifted or lost. (Lines filled up to the widest
                 line, as a spreadsheet does when the rows differ in width, are not tried: a record written
                 over two lines becomes a full line of empty fields and a line of its own, which no reader can
                 tell from two records.)
  extra-column   one more column (",X") after the last of every line of each comma-separated text input,
                 tried for the readers whose setting for the rest of a line line_rest.txt gives

Every choice is made from the case's own bytes and its place among its system's cases, so a run of the
check always makes the same mutations; a choice that rotates (which line ends, which number field, whether
a comma follows the quote) goes round a system's cases.
"""
import re

from mutations import (CELL, NUMBER, NUMBER_FIELDS, QUOTED_FIELD, blanked, choice, comma_separated,
                       control_of, csv_field, import_fields, line_span, number_spots, text_candidates)

QUOTING_KINDS = ('crlf', 'lf', 'doubled-quote', 'cr-quoted', 'comma-name')


def is_import(name):
    base = name.rsplit('/', 1)[-1]
    return base.endswith('_ta.txt') or base.startswith('Quendra Import') or base == 'Management.txt'


def word_pattern(word):
    return re.compile(rb'(?<![A-Za-z0-9_])' + re.escape(word) + rb'(?![A-Za-z0-9_])')


def mended(expected, word, at, value):
    """The expected files with the letter `at` of `word` read as `value`: in an import line a double quote
    is a blank, and a comma too outside the employee number and the name; elsewhere the value as read."""
    pattern = word_pattern(word)

    def written(blank):
        text = value
        for c in blank:
            text = text.replace(bytes([c]), b' ')
        return word[:at] + text + word[at + 1:]

    result = {}
    for name, data in expected.items():
        if name == 'transcript.txt':
            result[name] = data
        elif not is_import(name):
            result[name] = pattern.sub(lambda _: written(b''), data)
        else:
            lines = []
            for line in data.split(b'\r\n'):
                fields = import_fields(line)
                if fields is None:
                    lines.append(line)
                    continue
                lines.append(b','.join(pattern.sub(lambda _, i=i: written(b'"' if i < 2 else b'",'), f)
                                       for i, f in enumerate(fields)))
            result[name] = b'\r\n'.join(lines)
    return result


def other_ends(data):
    """`data` with every line end written the other way: CR LF as LF in a file of CR LF, LF as CR LF
    otherwise. A line end inside a quoted field is left as it is. None for a file without LF, whose lines end
    the old way at CR."""
    if b'\n' not in data:
        return None
    crlf = data.count(b'\r\n') * 2 > data.count(b'\n')
    out = bytearray()
    quotes = 0
    i = 0
    for m in re.finditer(rb'\r?\n', data):
        piece = data[i:m.start()]
        quotes += piece.count(b'"')
        out += piece
        end = m.group()
        if quotes % 2 == 0 and (end == b'\r\n') == crlf:
            end = b'\n' if crlf else b'\r\n'
        out += end
        i = m.end()
    out += data[i:]
    return bytes(out)


def parts_written_apart(data):
    """The forms of `data` with a part written apart with the other kind of line end (see mixed-ends above), as
    (what, bytes); none for a file without LF, whose lines end the old way at CR, or without such a part."""
    if b'\n' not in data:
        return []
    crlf = data.count(b'\r\n') * 2 > data.count(b'\n')
    lines = re.findall(rb'[^\n]*\n|[^\n]+$', data)
    ended = lines[-1].endswith(b'\n')
    quoted = [i for i, l in enumerate(lines) if b'"' in l]
    first, last = (quoted[0], quoted[-1] + 1) if quoted else (len(lines) // 2, len(lines) // 2)

    def other(line):
        body = line.rstrip(b'\r\n')
        return body + (b'\n' if crlf else b'\r\n') if line.endswith(b'\n') else line

    forms = []
    # The part written with LF must stand before the first CR LF or after the last one, in a file that ends
    # in a line end: in a CR LF file that is a part at the start, or one at the end; in an LF file the part
    # written with CR LF leaves the LF lines at its other side.
    if first >= 2 and first < len(lines) and (crlf or ended):
        forms.append(('the %d lines before line %d written with %s' % (first, first + 1, 'LF' if crlf else 'CR LF'),
                      b''.join(other(l) for l in lines[:first]) + b''.join(lines[first:])))
    if len(lines) - last >= 2 and last >= 1 and ended:
        forms.append(('the lines after line %d written with %s' % (last, 'LF' if crlf else 'CR LF'),
                      b''.join(lines[:last]) + b''.join(other(l) for l in lines[last:])))
    return [(w, d) for w, d in forms if d != data]


def field_of(data, at):
    """(start, end, quoted) of the comma-separated field holding offset `at`, or None where the line is no
    comma-separated one or the field holds a quote it does not stand in."""
    start, end = line_span(data, at)
    line = data[start:end]
    if not comma_separated(line):
        return None
    a, b = csv_field(line, at - start)
    field = line[a:b]
    quoted = len(field) >= 2 and field[:1] == b'"' and field[-1:] == b'"' and field.count(b'"') == 2
    if not quoted and (b'"' in field or not QUOTED_FIELD.search(data)):
        return None
    return start + a, start + b, quoted


def in_quotes(data, a, b, quoted, pos, value):
    """The file with the field data[a:b] in quotes and the character at `pos` as `value`."""
    inner = data[a + 1:b - 1] if quoted else data[a:b]
    base = a + 1 if quoted else a
    return data[:a] + b'"' + inner[:pos - base] + value + inner[pos - base + 1:] + b'"' + data[b:]


def names_of(imports):
    return b'\n'.join(f[1] for l in imports.split(b'\r\n') for f in [import_fields(l) or []] if len(f) > 1)


def quote_mutations(name, index, sources, targets, expected, imports):
    """The doubled-quote, cr, cr-quoted, mixed-ends and comma-name mutations of a case."""
    # A file of two bytes a character (UTF-16) holds NULs: its line ends are not these bytes.
    texts = {rel: d for rel, d in targets.items() if not rel.endswith('.cells') and b'\x00' not in d}
    result = []
    for rel, d in sorted(texts.items()):
        for what, form in parts_written_apart(d):
            result.append(('mixed-ends', '%s in %s' % (what, rel), {rel: form}, expected))
    candidates = [c for c in text_candidates(sources, texts, expected) if b'\n' in texts[c[0]]]
    if not candidates:
        return result
    names = names_of(imports)
    rel, at, w = candidates[choice(name, len(candidates))]
    data = texts[rel]
    letter = len(w) // 2
    pos = at + letter
    want = blanked(expected, w, letter)
    flip = index % 2 == 1
    form = 'with its lines ending the other way' if flip else 'as it is'

    def flipped(d):
        return other_ends(d) if flip else d

    where = 'letter %d of %r in %s' % (letter + 1, w.decode('latin-1'), rel)
    result.append(('cr', 'a CR alone in place of %s, the file %s' % (where, form),
                   {rel: flipped(data[:pos] + b'\r' + data[pos + 1:])}, want))
    # The quoted kinds take a field in a comma-separated line, a name where one is found.
    quotable = [c for c in candidates if field_of(texts[c[0]], c[1])]
    named = [c for c in quotable if word_pattern(c[2]).search(names)]
    if not quotable:
        return result
    pool = named or quotable
    rel, at, w = pool[choice(name, len(pool))]
    data = texts[rel]
    letter = len(w) // 2
    pos = at + letter
    a, b, quoted = field_of(data, at)
    field = data[a:b]
    where = 'letter %d of %r in the field %r of %s' % (letter + 1, w.decode('latin-1'), field.decode('latin-1'), rel)
    if not quoted:
        # The field in quotes alone must give the case's own files; where it does not, the reader takes
        # quotes as characters, and the kinds that quote it are not tried.
        result.append(('quoted', 'the field %r of %s in quotes' % (field.decode('latin-1'), rel),
                       {rel: data[:a] + b'"' + field + b'"' + data[b:]}, expected))
    value = b'"",' if index % 2 == 0 else b'""'
    result.append(('doubled-quote', '%s in place of %s' % (value.decode(), where),
                   {rel: in_quotes(data, a, b, quoted, pos, value)}, mended(expected, w, letter, value[1:])))
    result.append(('cr-quoted', 'a CR alone in place of %s in quotes, the file %s' % (where, form),
                   {rel: flipped(in_quotes(data, a, b, quoted, pos, b'\r'))}, blanked(expected, w, letter)))
    if named:
        result.append(('comma-name', 'a comma in place of %s in quotes' % where,
                       {rel: in_quotes(data, a, b, quoted, pos, b',')}, mended(expected, w, letter, b',')))
    return result


def empty_mutations(name, index, targets, imports):
    """One number-empty mutation: want is the input with the field simply empty, run for the files."""
    lines = [l for l in imports.split(b'\r\n') if l]
    if not lines:
        return []
    fields = import_fields(lines[choice(name, len(lines))]) or []
    found = []
    for field_no, label in NUMBER_FIELDS:
        value = fields[field_no - 1] if field_no <= len(fields) else b''
        if not NUMBER.match(value) or not value.strip(b'-.0'):
            continue
        spots = [(rel, at) for rel in sorted(targets) if not rel.endswith('.cells')
                 for at in number_spots(targets[rel], value)]
        if len(spots) != 1:
            continue
        rel, at = spots[0]
        data = targets[rel]
        a, b = at, at + len(value)
        if a > 0 and data[a - 1] == 0x22 and data[b:b + 1] == b'"':
            a, b = a - 1, b + 1
        start, end = line_span(data, at)
        if not comma_separated(data[start:end]) or (a > start and data[a - 1] != 0x2C) or \
                (b < end and data[b] != 0x2C):
            continue
        found.append((label, value, rel, data[:a] + b'""' + data[b:], data[:a] + data[b:]))
    if not found:
        return []
    label, value, rel, quoted, empty = found[index % len(found)]
    what = '%s %r of an import line as "", in %s' % (label, value.decode('latin-1'), rel)
    return [('number-empty', what, {rel: quoted}, {rel: empty})]


# The import line's fields that key an employee: the employee number, or where a system writes none, the
# social security number (1-based).
KEY_FIELDS = ((1, 'employee number'), (24, 'social security number'))


def key_mutations(name, targets, imports):
    """The key-control mutation: the key of one import line (its employee number, or its social security
    number where it has no employee number) with a control character in each place it stands (a .cells
    fixture's cell made a text cell holding it); and, where it stands in a .cells fixture, key-break: the
    same with a line break typed into the cell (Alt+Enter)."""
    lines = [l for l in imports.split(b'\r\n') if l]
    if not lines:
        return []
    fields = import_fields(lines[choice(name, len(lines))]) or []
    key, label = b'', ''
    for index, what in KEY_FIELDS:
        if len(fields) >= index and fields[index - 1].strip(b'"').strip():
            key, label = fields[index - 1].strip(b'"'), what
            break
    if not key.strip() or b' ' in key:
        return []
    control = control_of(name, 3)
    control = 0x01 if control == 0x1A else control
    result = []
    for kind, c in (('key-control', control), ('key-break', 0x0A)):
        mid = len(key) // 2
        marked = key[:mid] + bytes([c]) + key[mid + 1:] if len(key) >= 2 else key + bytes([c])
        rewritten = {}
        cells = []  # where the key stands in a workbook: the stop names one of these cells
        for rel in sorted(targets):
            data = targets[rel]
            if rel.endswith('.cells'):
                cell = b'"' + marked.replace(bytes([c]), b'\\x%02X' % c) + b'"'
                spots = [(m.start(1), m.end(1)) for m in CELL.finditer(data)
                         if m.group(1) in (key, b'"' + key + b'"')]
                cells += [b'cell ' + data[data.rfind(b'\n', 0, a) + 1:a].split(b' ')[0] for a, _ in spots]
                for a, b in reversed(spots):
                    data = data[:a] + cell + data[b:]
            elif kind == 'key-control':
                for a in reversed(number_spots(data, key)):
                    data = data[:a] + marked + data[a + len(key):]
            if data != targets[rel]:
                rewritten[rel] = data
        if not rewritten or kind == 'key-break' and not all(rel.endswith('.cells') for rel in rewritten):
            continue
        what = 'the %s %r with \\x%02x in each place it stands, in %s' % (
            label, key.decode('latin-1'), c, ', '.join(sorted(rewritten)))
        result.append((kind, what, rewritten, cells or None))
    return result


# The kinds that rewrite every line end of a file: exactly the case's own files (where blanks pad fixed-length
# records, or a stop naming the record).
LINE_END_KINDS = ('cr-cr-lf', 'blank-ends', 'opening')


def ends_rewritten(data, write, quotes_matter):
    """`data` with every line end (an LF with the CRs right before it; CR in a file without LF) replaced by
    write(line end). Where `quotes_matter`, a line end inside a quoted field is a value's and stays."""
    pattern = rb'\r*\n' if b'\n' in data else rb'\r'
    out = bytearray()
    quotes = 0
    i = 0
    for m in re.finditer(pattern, data):
        piece = data[i:m.start()]
        quotes += piece.count(b'"') if quotes_matter else 0
        out += piece
        out += write(m.group()) if quotes % 2 == 0 else m.group()
        i = m.end()
    out += data[i:]
    return bytes(out)


def line_end_mutations(texts, expected, fixed_input, opening=False):
    """The cr-cr-lf mutation (every line end of every text input as CR CR LF, as a file whose line ends were
    converted twice carries them) and, where the system reads `fixed_input` as fixed-length records, the
    blank-ends mutation (three blanks before every line end of it: each line padded past its layout) and,
    where each of its records opens with the line end of the line before (`opening`), the opening
    mutations."""
    result = []
    doubled = {rel: ends_rewritten(d, lambda _: b'\r\r\n', True) for rel, d in texts.items()
               if not rel.endswith('.cells') and b'\x00' not in d and b'\n' in d}
    doubled = {rel: d for rel, d in doubled.items() if d != texts[rel]}
    if doubled:
        result.append(('cr-cr-lf', 'every line end as CR CR LF in %s' % ', '.join(sorted(doubled)), doubled,
                       expected))
    data = texts.get(fixed_input) if fixed_input else None
    if data and b'\x00' not in data and (b'\n' in data or b'\r' in data):
        padded = ends_rewritten(data, lambda end: b'   ' + end, False)
        result.append(('blank-ends', 'three blanks before every line end of the fixed-length records of %s'
                       % fixed_input, {fixed_input: padded}, expected))
    if data and opening and b'\x00' not in data:
        result += opening_mutations(data, fixed_input, expected)
    return result


def opening_mutations(data, fixed_input, expected):
    """The first record of a layout whose records open with the line end of the line before has no line
    before it: its two opening characters are not used. The file's opening (a line end with the blanks before
    it, or the two characters on the first record's line) written in each other form: two blanks, two other
    characters, and the file's line ends (CR LF and LF; CR in a file without LF)."""
    ends = (b'\r\n', b'\n') if b'\n' in data else (b'\r',)
    found = re.match(rb' *\r*\n' if b'\n' in data else rb' *\r', data)
    opening = found.group() if found else data[:2]
    return [('opening', 'the first record of %s opening with %r in place of %r' % (fixed_input, form, opening),
             {fixed_input: form + data[len(opening):]}, expected)
            for form in (b'  ', b'#~') + ends if form != opening]


def record_lines(data):
    """(start, end, line end) of each line of `data` that ends outside quotes, its line end left out: an LF
    with the CRs before it, or in a file without LF a CR. A line end inside a quoted field belongs to its
    line. The last line, when it has no line end, ends at the end of the data (line end b'')."""
    ends = re.compile(rb'\r*\n') if b'\n' in data else re.compile(rb'\r')
    result = []
    quotes = 0
    start = i = 0
    for m in ends.finditer(data):
        quotes += data[i:m.start()].count(b'"')
        i = m.start()
        if quotes % 2 == 0:
            result.append((start, m.start(), m.group()))
            start = m.end()
    if start < len(data):
        result.append((start, len(data), b''))
    return result


def field_count(line):
    """The number of comma-separated fields of a line, quotes honoured."""
    quoted = False
    count = 1
    for c in line:
        if c == 0x22:
            quoted = not quoted
        elif c == 0x2C and not quoted:
            count += 1
    return count


def is_csv(data):
    """Whether a text file is a comma-separated one that a spreadsheet program would open and save again: at
    least half of its lines that are not blank hold a comma outside quotes, one of them three or more."""
    lines = [data[a:b] for a, b, _ in record_lines(data) if data[a:b].strip(b' \t\x1a')]
    counts = [field_count(l) for l in lines]
    return bool(lines) and sum(c > 1 for c in counts) * 2 >= len(lines) and max(counts) >= 4


def padded(data):
    """`data` with two empty fields (",,") before every line end of a line that is not blank, the last line
    included. None when nothing changes."""
    out = bytearray()
    at = 0
    for a, b, end in record_lines(data):
        out += data[at:b]
        if data[a:b].strip(b' \t\x1a'):
            out += b',,'
        out += end
        at = b + len(end)
    out += data[at:]
    return bytes(out) if bytes(out) != data else None


def extra_column(data):
    """`data` with one more column, "X", at the end of every line that is not blank, the last line included.
    None when nothing changes."""
    out = bytearray()
    at = 0
    for a, b, end in record_lines(data):
        out += data[at:b]
        if data[a:b].strip(b' \t\x1a'):
            out += b',X'
        out += end
        at = b + len(end)
    out += data[at:]
    return bytes(out) if bytes(out) != data else None


def extra_column_mutations(texts, expected):
    """The extra-column mutation of a case: one more column after the last of every line of each
    comma-separated text input."""
    rewritten = {rel: extra_column(d) for rel, d in sorted(texts.items()) if is_csv(d)}
    rewritten = {rel: d for rel, d in rewritten.items() if d is not None}
    if not rewritten:
        return []
    return [('extra-column', 'one more column ",X" at the end of every line in %s' % ', '.join(sorted(rewritten)),
             rewritten, expected)]


def padded_mutations(texts, expected):
    """The padded mutation of a case: every comma-separated text input saved again as a spreadsheet program
    saves it when some row is wider, all at once; the case's own files must come out, or a stop naming the
    line."""
    rewritten = {rel: padded(d) for rel, d in sorted(texts.items()) if is_csv(d)}
    rewritten = {rel: d for rel, d in rewritten.items() if d is not None}
    if not rewritten:
        return []
    return [('padded', '",," before every line end in %s, as a spreadsheet program saves it again'
             % ', '.join(sorted(rewritten)), rewritten, expected)]
