# Reference values of the spline test: the natural cubic spline of the 300
# test rows in exact rational arithmetic, in the moment form. Run: python3 spline_reference.py
from fractions import Fraction as F
n = 300
xs = [F(i) + F((i * 7) % 5, 8) for i in range(n)]
ys = [F((i * 37) % 101, 16) - 3 for i in range(n)]
h = [xs[i + 1] - xs[i] for i in range(n - 1)]
# moments M_i: natural ends, tridiagonal system for M_1..M_{n-2}
m = n - 2
sub = [h[i] for i in range(m)]            # coefficient of M_{i} (row i+1)
diag = [2 * (h[i] + h[i + 1]) for i in range(m)]
sup = [h[i + 1] for i in range(m)]
rhs = [6 * ((ys[i + 2] - ys[i + 1]) / h[i + 1] - (ys[i + 1] - ys[i]) / h[i]) for i in range(m)]
for i in range(1, m):
    w = sub[i] / diag[i - 1]
    diag[i] -= w * sup[i - 1]
    rhs[i] -= w * rhs[i - 1]
M = [F(0)] * n
for i in range(m - 1, -1, -1):
    nxt = M[i + 2] if i + 1 < m else F(0)
    M[i + 1] = (rhs[i] - (sup[i] * nxt if i + 1 < m else 0)) / diag[i]
def S(x):
    k = max(j for j in range(n - 1) if xs[j] <= x)
    hk = h[k]; a = xs[k + 1] - x; b = x - xs[k]
    return M[k] * a ** 3 / (6 * hk) + M[k + 1] * b ** 3 / (6 * hk) + (ys[k] / hk - M[k] * hk / 6) * a + (ys[k + 1] / hk - M[k + 1] * hk / 6) * b
qs = [xs[k] + F(5, 16) for k in range(0, n - 1, 13)] + [xs[n - 1]]
for q in qs:
    print("    {%r, %r}," % (float(q), float(S(q))))
