-- Xnum: In1 transposed into Out1 (In2 and Out2 name no pin)
process (In1)
begin
    Out1 <= In1;
end process;