# Reference values of the Newton and Romberg tests: the same schemes in
# Python floats. Run: python3 newton_romberg_references.py
import math
def newton(f, x, eps):
    for i in range(100):
        f0, f1, f2 = f(x), f(x - eps), f(x + eps)
        d = (f2 - f1) / (2 * eps)
        xn = x - f0 / d
        if xn == 0 or abs((xn - x) / xn) < eps: return xn
        x = xn
print(repr(newton(lambda x: x**2 - 2, 1.0, 1e-5)), repr(newton(lambda x: x**3 - 2*x - 5, 2.0, 1e-5)))
def romberg(f, a, b, eps):
    T = [[0.0]*17 for _ in range(17)]
    n = 1; h = b - a; S = (f(a) + f(b)) / 2; T[1][1] = h * S
    i = 1
    while True:
        i += 1
        n *= 2; h = (b - a) / n
        for j in range(1, n // 2 + 1): S += f(a + (2*j - 1) * h)
        T[i][1] = h * S
        for k in range(1, i):
            F = 4.0 ** k
            T[i][k+1] = (F * T[i][k] - T[i-1][k]) / (F - 1)
        if i >= 5 and T[i][2] != 0 and (abs(eps*T[i][2]) >= abs(T[i-1][2]-T[i][2]) or abs(eps*T[i][i]) >= abs(T[i-1][i-1]-T[i][i])): break
        if i == 16: break
    return T[i][i], i
print(romberg(lambda x: x*x, 0.0, 3.0, 1e-5), romberg(math.exp, 0.0, 1.0, 1e-5), romberg(lambda x: 1/(1+x*x), 0.0, 1.0, 1e-5))
