#pragma once
// The totalisers dialog's logic without a window: for one day and all tills,
// one branch or one till, a row per payment form with what the coupons took,
// a "Troco" row for the change given, a row per kind of cash movement, sorted
// by description, and the grand total (withdrawals and change subtract).

#include <cstdint>
#include <functional>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHBufferDados;

#pragma pack(push, 1)
// One row of the totaliser grid.
struct REG_VBTELAS_TOTALIZADOR {
    CY Valor;
    char Descricao[52];  // cut to 52 characters, without a terminator then
    int32_t Subtrai;     // 1: counts against the total, shown in red
};
#pragma pack(pop)
static_assert(sizeof(REG_VBTELAS_TOTALIZADOR) == 64);

class LogicaTotalizadores {
public:
    static constexpr uint32_t IDD = 12152;
    static constexpr int IDC_DATA = 13468;
    static constexpr int IDC_GRADE = 13469;
    static constexpr int IDC_TOTAL = 13470;
    static constexpr int IDC_ARVORE = 13471;
    static constexpr int IDC_ROTULO_TOTAL = 13472;

    // The till and branch that the tree's selection stands for.
    struct Selecao {
        uint32_t caixa = 0;
        uint32_t filial = 0;
    };
    // A till node has no children: its data is the till. Root, branch or no
    // selection: till 0. filialSelecionada: the tree's branch of the selection.
    static Selecao SelecaoArvore(bool selecionado, bool temFilhos, uint32_t dado,
                                 uint32_t filialSelecionada);

    // The rows and grand total of the searches' results; descricaoForma
    // gives a payment form's description by record pointer.
    static void Monta(const T_Lista<CQHDadosCupomMovimentoCaixa>& movimentos,
                      const T_Lista<CQHDadosValorFormaPagamento>& totais,
                      const std::function<std::string(uint32_t)>& descricaoForma,
                      T_Lista<REG_VBTELAS_TOTALIZADOR>& linhas, CY& total);

    // Searches the day (yyyymmdd) of the till and branch and builds the rows.
    // A failed search ends the program through the fatal-error report.
    static void Carrega(CQHBufferDados& conexoes, uint32_t dia, Selecao selecao,
                        T_Lista<REG_VBTELAS_TOTALIZADOR>& linhas, CY& total);

    // Byte order of the descriptions over at most 52 characters.
    static int ComparaTotalizadores(const REG_VBTELAS_TOTALIZADOR& a,
                                    const REG_VBTELAS_TOTALIZADOR& b);
    // A row's description as text (up to its first zero).
    static std::string Descricao(const REG_VBTELAS_TOTALIZADOR& linha);
    // The grand total as control 13470 shows it ("-1.234,50").
    static std::string TextoTotal(CY total);
};
