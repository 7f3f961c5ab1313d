Plan bracing configurations of 3-legged towers: one block per type code.

BRACE
O
Node, X, Y, Z
ELEMENTS

BRACE
MW
Node, X, Y, Z
ELEMENTS

