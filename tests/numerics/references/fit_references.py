# Reference values of the curve-fit tests: exact rational least squares
# (fractions) and 50-digit decimal arithmetic. Run: python3 fit_references.py
from fractions import Fraction as F
from decimal import Decimal, getcontext
getcontext().prec = 50
import math

def solve(A, b):
    n = len(A)
    M = [row[:] + [b[i]] for i, row in enumerate(A)]
    for p in range(n):
        piv = next(r for r in range(p, n) if M[r][p] != 0)
        M[p], M[piv] = M[piv], M[p]
        for r in range(n):
            if r != p and M[r][p] != 0:
                f = M[r][p] / M[p][p]
                M[r] = [a - f * c for a, c in zip(M[r], M[p])]
    return [M[i][n] / M[i][i] for i in range(n)]

def polyfit(xs, ys, d):
    xs = [F(x) for x in xs]; ys = [F(y) for y in ys]
    A = [[sum(x ** (p + q) for x in xs) for q in range(d + 1)] for p in range(d + 1)]
    b = [sum(y * x ** p for x, y in zip(xs, ys)) for p in range(d + 1)]
    return solve(A, b)

# line
xs = [1, 2, 3, 4]; ys = [2.1, 3.9, 6.2, 7.8]
m, n = polyfit(xs, ys, 1)[::-1]
sse = sum((F(y) - (m * x + n)) ** 2 for x, y in zip(xs, ys))
X = [F(x) for x in xs]; Y = [F(y) for y in ys]
mx = sum(X) / 4; my = sum(Y) / 4
sxy = sum((x - mx) * (y - my) for x, y in zip(X, Y))
r = sxy / F(math.sqrt(sum((x - mx) ** 2 for x in X) * sum((y - my) ** 2 for y in Y)))
print("line", float(m), float(n), float(sse), math.sqrt(sse / 2), float(r))

# degree 5 on 1..21
coef = [F(3, 2), F(-7, 4), F(5, 8), F(-3, 32), F(1, 256), F(-1, 4096)]
noise = [F(((i * 37) % 11) - 5, 64) for i in range(1, 22)]
xs = list(range(1, 22))
ys = [float(sum(c * F(x) ** k for k, c in enumerate(coef)) + e) for x, e in zip(xs, noise)]
print("deg5 y", [repr(y) for y in ys])
c = polyfit(xs, ys, 5)
print("deg5 c", [repr(float(v)) for v in c])
sse = sum((F(y) - sum(ck * F(x) ** k for k, ck in enumerate(c))) ** 2 for x, y in zip(xs, ys))
print("deg5 sse", repr(float(sse)), repr(math.sqrt(sse / (21 - 6))))

# transformed fits in 50-digit decimals
def D(v): return Decimal(F(v).numerator) / Decimal(F(v).denominator)
def line(us, vs):
    N = len(us); mu = sum(us) / N; mv = sum(vs) / N
    b = sum((u - mu) * (v - mv) for u, v in zip(us, vs)) / sum((u - mu) ** 2 for u in us)
    return b, mv - b * mu
def model(kind, xs, ys):
    X = [D(x) for x in xs]; Y = [D(y) for y in ys]
    if kind == 'exp': u, v = X, [y.ln() for y in Y]
    if kind == 'pow': u, v = [x.ln() for x in X], [y.ln() for y in Y]
    if kind == 'log': u, v = [x.ln() for x in X], Y
    if kind == 'rat': u, v = [1 / x for x in X], Y
    b, c = line(u, v)
    a = c.exp() if kind in ('exp', 'pow') else c
    def A(x):
        if kind == 'exp': return a * (b * x).exp()
        if kind == 'pow': return a * (b * x.ln()).exp()
        if kind == 'log': return a + b * x.ln()
        return a + b / x
    sse = sum((y - A(x)) ** 2 for x, y in zip(X, Y))
    s = (sse / (len(X) - 2)).sqrt()
    return [repr(float(t)) for t in (a, b, sse, s)]
mx = [0.5, 1.0, 2.0, 3.5, 5.0, 8.0]
print("exp", model('exp', mx, [1.6, 2.9, 8.1, 40.0, 170.0, 3500.0]))
print("pow", model('pow', mx, [0.35, 1.1, 3.9, 12.5, 24.0, 65.0]))
print("log", model('log', mx, [-1.2, 1.0, 3.1, 4.9, 6.2, 7.7]))
print("rat", model('rat', [-2.0, -0.5, 0.25, 1.0, 4.0, 10.0], [1.4, -2.1, 10.3, 4.1, 2.6, 2.2]))
