#pragma once
// The "Exceções" page (12206) of the branch settings without a window: the
// per-user discount limits of the branch record, edited in place. A user
// holds at most one limit: "Adicionar" and "Alterar" both refuse (716) a
// user that another row already holds.

#include <cstdint>

#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/cadastros/ValoresControles.h"

class CQHTrataDadosMestreFilial;

class LogicaExcecoesFilial {
public:
    static constexpr uint32_t IDD = 12206;
    static constexpr int IDC_GRADE = 13944, IDC_USUARIO = 13948, IDC_ROTULO_USUARIO = 13954,
                         IDC_LIMITE = 13949, IDC_PERCENTUAL = 13950, IDC_VALOR = 13951,
                         IDC_ADICIONAR = 13945, IDC_ALTERAR = 13946, IDC_REMOVER = 13947;

    // What a button did: done, or the warning and the control to focus
    // (0: none).
    struct Resultado {
        bool feito = false;
        uint32_t mensagem = 0;
        int foco = 0;
    };

    // The record whose list is edited (borrowed); the inputs are cleared.
    void Associa(CQHDadosMestreFilial* registro);
    // Empty user, limit 0, "Percentual" marked, no row selected.
    void LimpaCampos();
    // A grid row (−1: none) shows its user, limit and kind.
    void SelecionaLinha(int linha);
    int GetLinha() const { return m_linha; }

    Resultado Adicionar(CQHTrataDadosMestreFilial& regras);
    Resultado Alterar(CQHTrataDadosMestreFilial& regras);
    Resultado Remover();

    ValoresControles& Valores() { return m_valores; }

private:
    CQHDadosLimiteDesconto LimiteDosCampos() const;
    Resultado Verifica(CQHDadosLimiteDesconto& limite, CQHTrataDadosMestreFilial& regras) const;
    // The row other than `exceto` that holds the user, or −1.
    int LinhaDoUsuario(uint32_t usuario, int exceto) const;
    void HabilitaBotoes();

    CQHDadosMestreFilial* m_registro = nullptr;
    ValoresControles m_valores;
    int m_linha = -1;
};
