#pragma once
// The financial position dialog's logic without a window: the figures and
// open titles of the customer shown, read from the server base once per
// customer when the customer edit is left. A failed read or an emptied edit
// clears what the previous customer left, so no figures stay under another
// customer's name.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/registros/QHDadosPosicaoFinanceira.h"
#include "vbnucleo/registros/T_Lista.h"

class LogicaPosicaoFinanceira {
public:
    static constexpr uint32_t IDD = 12211;
    static constexpr int IDC_LIMITE = 14066;
    static constexpr int IDC_VALIDADE = 14067;
    static constexpr int IDC_DISPONIVEL = 14068;
    static constexpr int IDC_ROTULO_LIMITE = 14069;
    static constexpr int IDC_ROTULO_DISPONIVEL = 14070;
    static constexpr int IDC_ROTULO_VALIDADE = 14071;
    static constexpr int IDC_GRUPO_TITULOS = 14072;
    static constexpr int IDC_CLIENTE = 14073;
    static constexpr int IDC_ROTULO_CLIENTE = 14074;
    static constexpr int IDC_DESCRICAO_CLIENTE = 14075;
    static constexpr int IDC_GRADE = 14076;
    static constexpr int32_t kMensagemFalha = 732;

    // Reads a customer's position; a negative status is a failure.
    using Leitor = std::function<long(uint32_t cliente, CQHDadosPosicaoFinanceira& posicao)>;

    explicit LogicaPosicaoFinanceira(Leitor leitor) : m_leitor(std::move(leitor)) {}

    // The reader of the dialogs: a data access of its own on the server base
    // with the opener's company, user and session. An opener on a local base
    // (the till) reaches the server only while its server session may be
    // used; an answer that only warns (the operation not offered) fails too.
    static Leitor LeitorServidor(const std::string& empresa, uint32_t usuario, int32_t sessao,
                                 bool conexaoLocal);

    enum class Resultado { Nada, Lido, Limpo, Falhou };
    // The customer edit was left holding this customer (0: none). The same
    // customer as shown reads nothing; 0 clears; a failed read shows warning
    // 732 and clears.
    Resultado SaiDoCliente(uint32_t cliente);

    uint32_t ClienteMostrado() const { return m_mostrado; }
    const CQHDadosPosicaoFinanceira& Posicao() const { return m_posicao; }
    // The titles the grid shows.
    T_Lista<CQHDadosTituloPosicaoFinanceira>& Titulos() { return m_titulos; }

private:
    void Limpa();

    Leitor m_leitor;
    uint32_t m_mostrado = 0;
    CQHDadosPosicaoFinanceira m_posicao;
    T_Lista<CQHDadosTituloPosicaoFinanceira> m_titulos;
};
