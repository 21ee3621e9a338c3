# The cross-reference lies in the folder of the input file list, which stands at C:\ in the runner.
cp xref.txt "../POSiTouch OTB_CrossRef.txt"
