"""The kinds of the mutated values check whose stop is judged word by word (tests/support/stop_check.py): a
known fault put into one line, whose stop must name that line, quote only values that stand there and give
the advice of the fault's kind.

  nul        a letter of a word that stands once in the case and reaches its files, in a text input or side
             file, as a NUL character: a file holding one is no text, and the run stops naming the file and
             the line (kind nul)
  digit-x    the first digit of an hours, amount or pay-rate value of one import line, where that value stands
             once in the text inputs, as the letter x ("x.00"): where the run stops, it names the line and
             quotes the value as it stands (kind value); rules that write the value as it stands may end ready
  side-cut   the last line of a side file of comma-separated entries cut right after its first field, without
             its line end, as an interrupted copy leaves it: the run stops naming the side file and that line
             (or its end after that line) as a file that looks incomplete (kind cut-short)

Every choice is made from the case's own bytes, so a run of the check always makes the same mutations.
"""
import re

from mutations import NUMBER, NUMBER_FIELDS, choice, import_fields, number_spots, text_candidates

KINDS = ('nul', 'digit-x', 'side-cut')


def line_number(data, at):
    """The line (from 1) that offset `at` stands on, as the program counts lines."""
    return data.count(b'\n', 0, at) + 1 if b'\n' in data else data.count(b'\r', 0, at) + 1


def nul_mutations(name, sources, texts, expected):
    """A NUL in place of a letter of a word that reaches the case's files (its text files only)."""
    plain = {rel: d for rel, d in texts.items() if not rel.endswith('.cells') and b'\x00' not in d}
    candidates = text_candidates(sources, plain, expected)
    if not candidates:
        return []
    rel, at, word = candidates[choice(name + '/nul', len(candidates))]
    data = plain[rel]
    pos = at + len(word) // 2
    line = line_number(data, pos)
    return [('nul', 'a NUL in place of letter %d of %r on line %d of %s' % (
        len(word) // 2 + 1, word.decode('latin-1'), line, rel), {rel: data[:pos] + b'\x00' + data[pos + 1:]},
        (rel, line))]


def digit_mutations(name, texts, imports):
    """The first digit of a number of one import line that stands once in the text inputs, as "x"."""
    lines = [l for l in imports.split(b'\r\n') if l]
    plain = {rel: d for rel, d in texts.items() if not rel.endswith('.cells') and b'\x00' not in d}
    if not lines or not plain:
        return []
    start = choice(name + '/digit', len(lines))
    for line in lines[start:] + lines[:start]:
        fields = import_fields(line) or []
        for index, label in NUMBER_FIELDS:
            value = fields[index - 1] if index <= len(fields) else b''
            if not NUMBER.match(value) or not value.strip(b'-.0'):
                continue
            spots = []  # two are enough to pass the value over
            for rel in sorted(plain):
                spots += [(rel, at) for at in number_spots(plain[rel], value)[:2]]
                if len(spots) > 1:
                    break
            if len(spots) != 1:
                continue
            rel, at = spots[0]
            data = plain[rel]
            digit = at + re.search(rb'\d', value).start()
            mutated = data[:digit] + b'x' + data[digit + 1:]
            written = mutated[at:at + len(value)]
            line_no = line_number(data, at)
            return [('digit-x', '%s %r of the import line %r as %r on line %d of %s' % (
                label, value.decode('latin-1'), line.decode('latin-1'), written.decode('latin-1'), line_no,
                rel), {rel: mutated}, (rel, line_no))]
    return []


def side_cut_mutations(sides, texts):
    """Each side file with its last line cut right after its first field, without its line end."""
    result = []
    for rel in sides:
        data = texts[rel]
        lines = [m for m in re.finditer(rb'[^\r\n]*', data) if m.group().strip(b' \t\x1a')]
        if not lines:
            continue
        last = lines[-1]
        text = last.group()
        quoted = False
        cut = None
        for i, c in enumerate(text):
            if c == 0x22:
                quoted = not quoted
            elif c == 0x2C and not quoted:
                cut = i
                break
        if not cut or not text[:cut].strip():
            continue
        line_no = line_number(data, last.start())
        result.append(('side-cut', 'the last line of the side file %s cut to %r without its line end' % (
            rel, text[:cut].decode('latin-1')), {rel: data[:last.start() + cut]}, (rel, line_no)))
    return result
