"""What a recipe builds: the solids of one piece of furniture and the ground regions its
footprint is made of, in object coordinates (front towards +u, the south-east)."""

import iso

# Region kinds (the footprint cell each becomes, see layout.py):
#   body   blocked, on the item's floor kind (placement: same terrain)
#   top    not blocked, on the floor kind (small things, rugs: may stand on others)
#   free   not blocked, must be free floor of the kind (placement test only)
#   role   like free, carrying the zone the table gives the role (front, side, ...)
#   seat   like free, carrying seat zone 19, 20, 83 or 84 (index 0..3)
#   wall   must be a wall cell (pictures hung on walls)
#   water  swimming water, must be free ground
BODY, TOP, FREE, ROLE, SEAT, WALL, WATER = 'body', 'top', 'free', 'role', 'seat', 'wall', 'water'


def rect(u0, u1, v0, v1):
    return [(u0, v0), (u1, v0), (u1, v1), (u0, v1)]


def ellipse_poly(cu, cv, ru, rv, n=24):
    import math
    return [(cu + ru * math.cos(2 * math.pi * k / n), cv + rv * math.sin(2 * math.pi * k / n)) for k in range(n)]


class Model:
    def __init__(self):
        self.solids = []
        self.regions = []       # (kind, polygon, arg): arg is the role name or seat index
        self.centre = (0.0, 0.0)  # turning point for the back view
        self.anchor = None      # (scene x, y, width) of the overlay's top-left in view A
        self.point = None       # a point overlay (scene x, y) in view A: the bubble nozzle
        self.pin = 'xy'         # the overlay pins the drawing in x and y, or in x only
        self.sort = True

    def add(self, *solids):
        self.solids.extend(solids)
        return solids[0] if len(solids) == 1 else solids

    def region(self, kind, poly, arg=None):
        self.regions.append((kind, poly, arg))

    def body(self, u0, u1, v0, v1):
        self.region(BODY, rect(u0, u1, v0, v1))

    def role(self, name, u0, u1, v0, v1):
        self.region(ROLE, rect(u0, u1, v0, v1), name)

    def seat(self, k, u0, u1, v0, v1):
        self.region(SEAT, rect(u0, u1, v0, v1), k)


def front_strip(m, role, u1, v0, v1, depth=14, gap=0):
    """A region in front of an item whose front face is at u1 (the floor a villager
    stands on to use it)."""
    m.role(role, u1 + gap, u1 + gap + depth, v0, v1)


def col(c):
    return iso.col(c)
