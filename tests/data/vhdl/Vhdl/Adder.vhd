Xnum: adder port map (In1, In2, Out1);
