Plan bracing configurations of 3-legged towers: one block per type code. Legs l1 to l3 FW apart
with l1 to the north of the tower axis and l2 and l3 clockwise after it; z the elevation.
Element type 1 takes the material of column 5.

BRACE
O
Node, X, Y, Z
l1, 0, FW/SQR(3), EL
l2, FW/2, -FW/(2*SQR(3)), EL
l3, -FW/2, -FW/(2*SQR(3)), EL
m12, (N1+N2)/2, (N1+N2)/2, EL
m23, (N2+N3)/2, (N2+N3)/2, EL
m31, (N3+N1)/2, (N3+N1)/2, EL
ELEMENTS
r1, 4, 5, 1
r2, 5, 6, 1
r3, 6, 4, 1

BRACE
MW
Node, X, Y, Z
l1, 0, FW/SQR(3), EL
l2, FW/2, -FW/(2*SQR(3)), EL
l3, -FW/2, -FW/(2*SQR(3)), EL
o, 0, 0, EL
ELEMENTS
a1, 1, 4, 1
a2, 2, 4, 1
a3, 3, 4, 1

