#pragma once
// ValoresControles: what the controls of a settings page hold, by control
// id, without a window: a number (check state 0/1/2, radio 0/1, record
// pointer, whole number, CY as its int64), a text and the enabled flag. The
// settings logic shows records into it and stores from it; the wx pages
// copy it to and from their controls. LigacaoCampo binds a control to a
// record field for the show and store steps.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "plataforma/TiposWin.h"

class ValoresControles {
public:
    // 0 for a control never set.
    int64_t Valor(int controle) const {
        auto achado = m_valores.find(controle);
        return achado == m_valores.end() ? 0 : achado->second;
    }
    void SetValor(int controle, int64_t valor) { m_valores[controle] = valor; }
    bool Marcado(int controle) const { return Valor(controle) == 1; }
    void Marca(int controle, bool marcado) { SetValor(controle, marcado ? 1 : 0); }

    std::string Texto(int controle) const {
        auto achado = m_textos.find(controle);
        return achado == m_textos.end() ? std::string() : achado->second;
    }
    void SetTexto(int controle, const std::string& texto) { m_textos[controle] = texto; }

    // True for a control never disabled.
    bool Habilitado(int controle) const {
        auto achado = m_habilitados.find(controle);
        return achado == m_habilitados.end() || achado->second;
    }
    void Habilita(int controle, bool habilitado) { m_habilitados[controle] = habilitado; }

    const std::map<int, int64_t>& Valores() const { return m_valores; }
    const std::map<int, std::string>& Textos() const { return m_textos; }

private:
    std::map<int, int64_t> m_valores;
    std::map<int, std::string> m_textos;
    std::map<int, bool> m_habilitados;
};

namespace valores_controles {

inline int64_t ComoNumero(CY valor) { return valor.int64; }
template <class T>
int64_t ComoNumero(T valor) {
    return static_cast<int64_t>(valor);
}
template <class T>
T DeNumero(int64_t numero) {
    if constexpr (std::is_same_v<T, CY>) {
        CY c{};
        c.int64 = numero;
        return c;
    } else {
        return static_cast<T>(numero);
    }
}

}  // namespace valores_controles

// One control bound to one numeric field of the record R.
template <class R>
struct LigacaoCampo {
    int controle;
    std::function<int64_t(const R&)> le;
    std::function<void(R&, int64_t)> grava;
};

// Binds a control to the Get/Set pair of a field of the record type R in
// scope.
#define VB_LIGA(controle, Campo)                                                            \
    LigacaoCampo<R> {                                                                       \
        controle, [](const R& r) { return valores_controles::ComoNumero(r.Get##Campo()); }, \
            [](R& r, int64_t v) {                                                           \
                r.Set##Campo(valores_controles::DeNumero<decltype(r.Get##Campo())>(v));     \
            }                                                                               \
    }

template <class R>
void MostraLigacoes(const std::vector<LigacaoCampo<R>>& ligacoes, const R& registro,
                    ValoresControles& valores) {
    for (const auto& l : ligacoes) valores.SetValor(l.controle, l.le(registro));
}

template <class R>
void GuardaLigacoes(const std::vector<LigacaoCampo<R>>& ligacoes, const ValoresControles& valores,
                    R& registro) {
    for (const auto& l : ligacoes) l.grava(registro, valores.Valor(l.controle));
}
