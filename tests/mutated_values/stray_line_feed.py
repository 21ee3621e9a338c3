"""The stray-lf kind of the mutated values check: a line break typed inside a value of a fixed-length record.

A value of a fixed-length record that holds a line break (an LF alone, as a spreadsheet cell or a text box
keeps it) splits the record's line in two. In a file whose records end in CR LF such an LF is told from a
record's own line end: where the part before it ends before a field the layout reads, the run stops naming
the record; it never reads the two parts as two records. (A part that reaches every field the layout reads,
its last one perhaps trimmed, is a whole record: the LF ends it.) Each case whose input holds its records in
CR LF gets an LF put inside a value (between two of its characters that the layout reads, the value's other
characters kept) of its first and of its last record, so that the part before it ends before a field read:
the last value that begins before the first position of the field that begins last, cut there (before the
last position read, where no such position tells: a record whose reader tells a whole line by its chain of
codes); in a record of values separated by blanks, the last of its values but one. Each run must stop naming
the record, or give exactly the case's own files; none may end ready with other files.
"""
import re

KIND = 'stray-lf'


def values_of(line):
    """(start, end) of each run of characters other than blanks of a line."""
    return [(m.start(), m.end()) for m in re.finditer(rb'[^ ]+', line)]


def stray_line_feed_mutations(texts, expected, fixed_input, opening, reads, values, whole_from=0):
    """The stray-lf mutations of a case whose system reads `fixed_input` as fixed-length records, the layout
    reading to position `reads` and its field that begins last beginning at `whole_from` (both counted over
    the record with its leading line end where it opens with one; 0: no position tells), or a record of
    `values` values separated by blanks."""
    data = texts.get(fixed_input) if fixed_input else None
    if not data or b'\x00' in data or b'\r\n' not in data:
        return []
    lead = 2 if opening else 0
    lines = [m for m in re.finditer(rb'([^\r\n]*)(\r*\n|$)', data) if m.group(1).strip()]
    result = []
    seen = set()
    for which, m in (('first', lines[0]), ('last', lines[-1])) if lines else ():
        line = m.group(1)
        # Values whose characters stand before the field that begins last (or the last position read): a line
        # break inside one leaves the line ending before a field the layout reads. The LF goes between two
        # characters of the value that the layout reads.
        before = (whole_from - 1 if whole_from else reads) - lead
        candidates = values_of(line)[:values - 1] if values else \
            [(v[0], min(v[1], before)) for v in values_of(line)]
        candidates = [v for v in candidates if v[1] - v[0] >= 2]
        if not candidates:
            continue
        start, end = candidates[-1]
        at = m.start(1) + (start + end) // 2
        if at in seen:
            continue
        seen.add(at)
        mutated = data[:at] + b'\n' + data[at:]
        result.append((KIND, 'an LF alone inside the value %r of the %s record of %s' % (
            line[start:end].decode('latin-1'), which, fixed_input), {fixed_input: mutated}, expected))
    return result
