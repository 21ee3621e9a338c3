# cells_to_xls.pl <cells file> <workbook.xls>
#
# Writes a legacy .xls workbook (BIFF8, one worksheet, "Sheet1") with Spreadsheet::WriteExcel from the cell
# description that scenario_workbook reads (see scenario_workbook.cpp): "<column letters><row> = <value>" per
# line; a value that reads wholly as a number is a number, one in double quotes a text without its quotes,
# anything else a text; "=<formula> -> <result>" is a formula saved with its result (a number, a text in
# double quotes, TRUE or FALSE, or an error such as #DIV/0!). An .xls always saves a formula's result, so a
# formula without "-> <result>" is refused. The cells file is in Windows-1252, as the program's texts are.
# Inside a text in double quotes, "\xHH" stands for the character of that code (a NUL is kept as it is).
use strict;
use warnings;
use Encode qw(decode);
use Spreadsheet::WriteExcel;

my ($cells, $out) = @ARGV;
die "usage: cells_to_xls.pl <cells file> <workbook.xls>\n" unless defined $out && @ARGV == 2;
open(my $in, '<:raw', $cells) or die "cannot read $cells: $!\n";
my $book = Spreadsheet::WriteExcel->new($out) or die "cannot create $out: $!\n";
my $sheet = $book->add_worksheet('Sheet1');
my $number = qr/^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?$/;

# A text as the workbook holds it: characters past ASCII are decoded from Windows-1252 (written as Unicode).
sub text { my ($s) = @_; return $s =~ /[\x80-\xff]/ ? decode('cp1252', $s) : $s; }

# A formula with a text result, written as Excel writes it: the FORMULA record with the kind "text" in place
# of a number, then a STRING record with the text. (write_formula takes a result that looks like a number,
# a boolean or an error for one, so "01" would be saved as the number 1.)
sub text_formula {
    my ($row, $col, $formula, $result) = @_;
    (my $body = $formula) =~ s/^=//;
    my $rpn = $sheet->{_parser}->parse_formula($body);
    my $text = text($result);
    my $wide = $text =~ /[^\x00-\xff]/;
    my $chars = $wide ? Encode::encode('UTF-16LE', $text) : Encode::encode('latin1', $text);
    my $cell = pack('vvv', $row, $col, 0x0F) . pack('vvvv', 0, 0, 0, 0xFFFF) . pack('vVv', 0, 0, length $rpn) . $rpn;
    my $string = pack('vC', length $text, $wide ? 1 : 0) . $chars;
    $sheet->_append(pack('vv', 0x0006, length $cell), $cell, pack('vv', 0x0207, length $string), $string);
}

my $line_no = 0;
while (my $line = <$in>) {
    $line_no++;
    $line =~ s/^[ \t]+|[ \t\r\n]+$//g;
    next if $line eq '' || $line =~ /^#/;
    my ($ref, $value) = $line =~ /^([A-Za-z]+[0-9]+)[ \t]*=[ \t]*(.*)$/
        or die "$cells line $line_no: expected '<cell> = <value>'\n";
    my ($row, $col) = (0, 0);
    my ($letters, $digits) = $ref =~ /^([A-Za-z]+)([0-9]+)$/;
    $col = $col * 26 + ord(uc $_) - ord('A') + 1 for split //, $letters;
    $row = $digits;
    die "$cells line $line_no: bad cell $ref\n" if $row < 1;
    if ($value =~ /^=/) {
        my ($formula, $result) = $value =~ /^(=.*?)(?:[ \t]+->[ \t]+(.*))?$/;
        die "$cells line $line_no: an .xls saves every formula with its result; give it with '-> <result>'\n"
            unless defined $result;
        if ($result =~ /^"(.*)"$/) {
            text_formula($row - 1, $col - 1, $formula, $1);
        } else {
            $sheet->write_formula($row - 1, $col - 1, $formula, undef, $result);
        }
    } elsif ($value =~ /^"(.*)"$/) {
        (my $quoted = $1) =~ s/\\x([0-9A-Fa-f]{2})/chr(hex $1)/ge;
        $sheet->write_string($row - 1, $col - 1, text($quoted));
    } elsif ($value =~ $number) {
        $sheet->write_number($row - 1, $col - 1, $value);
    } else {
        $sheet->write_string($row - 1, $col - 1, text($value));
    }
}
$book->close() or die "cannot write $out: $!\n";
