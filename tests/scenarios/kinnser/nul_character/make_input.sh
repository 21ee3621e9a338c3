# The input holds a NUL character, which git would take for a binary file: it is written at test time.
mkdir -p input
{
    printf 'Co Code,Batch ID,File #,flsa workweek,Schedule Date,Employee Name,Reg Hours,O/T Hours,Memo Code,Memo Amount\r\n'
    printf 'C1,B1,1001,WK1,01/05/15,Quill Mara,1.5,0,MEMO,25.00\r\n'
    printf 'C1,B1,2002,WK1,01/05/15,Ann Lee,4,0\r\n'
    printf 'C1,B1,3003,WK1,01/05/15,Late\000Never,8.00,0.00\r\n'
    printf 'C1,B1,4004,WK1,01/05/15,After Nul,2,0\r\n'
} > input/kinnser.csv
