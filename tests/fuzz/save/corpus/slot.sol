quovel-save 1
o3:s10:songScoresm2:s8:tutoriali0;s13:bopeebo-hardi1200;s13:songAccuracym1:s13:bopeebo-hardd0.93500000000000005;s13:preferredSavei0;