; in prog.asm
