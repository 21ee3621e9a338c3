# The job cross-reference is read from the folder of the input folder list, the root of drive C: in the runner
# (the case runs in <C:>\case).
cp RBIjobXref.csv ../RBIjobXref.csv
