# The pay-rate file lies in the folder of the input file list, which stands at C:\ in the runner.
cp PAYRJOBD.csv ../PAYRJOBD.csv
