Plan bracing configurations of 4-legged towers: one block per type code. Corners c1 to c4 at the
legs FW apart and counter-clockwise from the south-west; y north and x east; z the elevation.
Element type 1 takes the material of column 5 (the members from the legs) and type 2 that of column 6.

BRACE
X
Node, X, Y, Z
c1, -FW/2, -FW/2, EL
c2, FW/2, -FW/2, EL
c3, FW/2, FW/2, EL
c4, -FW/2, FW/2, EL
ELEMENTS
d1, 1, 3, 1
d2, 2, 4, 1

BRACE
O
Node, X, Y, Z
c1, -FW/2, -FW/2, EL
c2, FW/2, -FW/2, EL
c3, FW/2, FW/2, EL
c4, -FW/2, FW/2, EL
s, (N1+N2)/2, (N1+N2)/2, EL
e, (N2+N3)/2, (N2+N3)/2, EL
n, (N3+N4)/2, (N3+N4)/2, EL
w, (N4+N1)/2, (N4+N1)/2, EL
ELEMENTS
r1, 5, 6, 1
r2, 6, 7, 1
r3, 7, 8, 1
r4, 8, 5, 1

BRACE
M
Node, X, Y, Z
c1, -FW/2, -FW/2, EL
c2, FW/2, -FW/2, EL
c3, FW/2, FW/2, EL
c4, -FW/2, FW/2, EL
o, 0, 0, EL
s, 0, -FW/2, EL
ELEMENTS
a1, 4, 5, 1
a2, 5, 3, 1
t1, 5, 6, 2

BRACE
W
Node, X, Y, Z
c1, -FW/2, -FW/2, EL
c2, FW/2, -FW/2, EL
c3, FW/2, FW/2, EL
c4, -FW/2, FW/2, EL
o, 0, 0, EL
q1, -FW/4, -FW/2, EL
q2, FW/4, -FW/2, EL
ELEMENTS
a1, 4, 6, 1
a2, 6, 5, 1
a3, 5, 7, 1
a4, 7, 3, 1

BRACE
MW
Node, X, Y, Z
c1, -FW/2, -FW/2, EL
c2, FW/2, -FW/2, EL
c3, FW/2, FW/2, EL
c4, -FW/2, FW/2, EL
o, 0, 0, EL
s, 0, -FW/2, EL
n, 0, FW/2, EL
ELEMENTS
a1, 1, 5, 1
a2, 2, 5, 1
a3, 3, 5, 1
a4, 4, 5, 1
t1, 7, 5, 2
t2, 5, 6, 2

