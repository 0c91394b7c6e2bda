#pragma once
// Preprocessor helpers that turn the rows of OperacoesAcesso.def into
// declarations, forwarding bodies and tables. A row's parameters are triples
// (direction, type, name); direction is E (in), S (out) or ES (in and out).

#define QH_PP_CAT(a, b) QH_PP_CAT_I(a, b)
#define QH_PP_CAT_I(a, b) a##b

// Number of arguments, 1 to 8.
#define QH_PP_CONTA(...) QH_PP_CONTA_I(__VA_ARGS__, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define QH_PP_CONTA_I(_1, _2, _3, _4, _5, _6, _7, _8, n, ...) n

// m applied to each parenthesised item, the results separated by commas.
#define QH_PP_MAPA_V(m, ...) QH_PP_CAT(QH_PP_MAPA_V_, QH_PP_CONTA(__VA_ARGS__))(m, __VA_ARGS__)
#define QH_PP_MAPA_V_1(m, a) m a
#define QH_PP_MAPA_V_2(m, a, ...) m a, QH_PP_MAPA_V_1(m, __VA_ARGS__)
#define QH_PP_MAPA_V_3(m, a, ...) m a, QH_PP_MAPA_V_2(m, __VA_ARGS__)
#define QH_PP_MAPA_V_4(m, a, ...) m a, QH_PP_MAPA_V_3(m, __VA_ARGS__)
#define QH_PP_MAPA_V_5(m, a, ...) m a, QH_PP_MAPA_V_4(m, __VA_ARGS__)
#define QH_PP_MAPA_V_6(m, a, ...) m a, QH_PP_MAPA_V_5(m, __VA_ARGS__)
#define QH_PP_MAPA_V_7(m, a, ...) m a, QH_PP_MAPA_V_6(m, __VA_ARGS__)
#define QH_PP_MAPA_V_8(m, a, ...) m a, QH_PP_MAPA_V_7(m, __VA_ARGS__)

#define QH_PP_DECL(d, t, n) t n
#define QH_PP_TIPO(d, t, n) t
#define QH_PP_NOME(d, t, n) n

// "tipo nome, ..." / "tipo, ..." / "nome, ..." of a row's parameter triples.
#define QH_PARAMETROS(...) QH_PP_MAPA_V(QH_PP_DECL, __VA_ARGS__)
#define QH_TIPOS(...) QH_PP_MAPA_V(QH_PP_TIPO, __VA_ARGS__)
#define QH_ARGUMENTOS(...) QH_PP_MAPA_V(QH_PP_NOME, __VA_ARGS__)

// Conditionals on a number or a probe: QH_PP_SE(c)(text) keeps text when c is 1.
#define QH_PP_SEGUNDO(...) QH_PP_SEGUNDO_I(__VA_ARGS__, )
#define QH_PP_SEGUNDO_I(a, b, ...) b
#define QH_PP_SONDA_ZERO_0 ~, 1
#define QH_PP_EH_ZERO(n) QH_PP_SEGUNDO(QH_PP_CAT(QH_PP_SONDA_ZERO_, n), 0)
#define QH_PP_NAO(c) QH_PP_CAT(QH_PP_NAO_, c)
#define QH_PP_NAO_0 1
#define QH_PP_NAO_1 0
#define QH_PP_SE(c) QH_PP_CAT(QH_PP_SE_, c)
#define QH_PP_SE_0(...)
#define QH_PP_SE_1(...) __VA_ARGS__
// 1 when the number is not 0.
#define QH_PP_NAO_ZERO(n) QH_PP_NAO(QH_PP_EH_ZERO(n))
// 1 when the macro prefix##Nome is defined as "~, 1" (a per-name mark).
#define QH_PP_MARCADO(prefixo, Nome) QH_PP_SEGUNDO(QH_PP_CAT(prefixo, Nome), 0)
