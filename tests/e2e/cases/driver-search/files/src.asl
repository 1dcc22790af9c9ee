;src.asl
