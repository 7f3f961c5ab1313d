Plan bracing configurations of 4-legged towers: one block per type code.

BRACE
X
Node, X, Y, Z
ELEMENTS

BRACE
O
Node, X, Y, Z
ELEMENTS

BRACE
M
Node, X, Y, Z
ELEMENTS

BRACE
W
Node, X, Y, Z
ELEMENTS

BRACE
MW
Node, X, Y, Z
ELEMENTS

