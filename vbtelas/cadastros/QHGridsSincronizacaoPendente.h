#pragma once
// The six grids of the pending synchronisations dialog, one per kind of
// movement the till uploads. Each shows a list its page owns; dates
// dd/mm/yyyy, times hh:mm:ss, amounts with two decimals ("1.234,50").

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHBufferDados;

// What every pending grid shares: its own columns and cell texts, the grid
// id, no row selection reported.
template <class R, class Textos>
class CQHGridPendente : public CQHGridLista<R> {
public:
    using TipoRegistro = R;
    CQHGridPendente(wxWindow* pai, wxWindowID id)
        : CQHGridLista<R>(pai, id, Textos::kGridId, Textos::Colunas()) {}

    void OnLinhaSelecionada(long) override {}
    void OnLinhaSelecionada(long, bool, const std::vector<uint32_t>*) override {}

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const R* r = this->Registro(registro);
        return r && Textos::TextoColuna(*r, indice, texto, this->GetConexoes());
    }
};

// The cell texts of each kind; the data connection is only read by the
// operator-change grid (the users' names).
struct TextosCuponsFiscaisPendentes {
    static constexpr const char* kGridId = "GridCuponsFiscaisPendentes";
    static const std::vector<ColunaRegistro>& Colunas();
    static bool TextoColuna(const CQHDadosCupom& r, int indice, std::string& texto,
                            CQHBufferDados* conexoes = nullptr);
};
struct TextosMovtCaixaPendentes {
    static constexpr const char* kGridId = "GridMovtCaixaPendentes";
    static const std::vector<ColunaRegistro>& Colunas();
    static bool TextoColuna(const CQHDadosCupomMovimentoCaixa& r, int indice, std::string& texto,
                            CQHBufferDados* conexoes = nullptr);
};
struct TextosChequesRetiradosPendentes {
    static constexpr const char* kGridId = "GridChequesRetiradosPendentes";
    static const std::vector<ColunaRegistro>& Colunas();
    static bool TextoColuna(const CQHDadosChequeRecebido& r, int indice, std::string& texto,
                            CQHBufferDados* conexoes = nullptr);
};
struct TextosLogCOOPendentes {
    static constexpr const char* kGridId = "GridLogCOOPendentes";
    static const std::vector<ColunaRegistro>& Colunas();
    static bool TextoColuna(const CQHDadosControleEmissorECF& r, int indice, std::string& texto,
                            CQHBufferDados* conexoes = nullptr);
};
struct TextosTrocaOperadorPendente {
    static constexpr const char* kGridId = "GridTrocaOperadorPendente";
    static const std::vector<ColunaRegistro>& Colunas();
    // "De" and "Para" read the user on the connection; an unreadable user
    // (or no connection) gives an empty name.
    static bool TextoColuna(const CQHDadosTrocaOperador& r, int indice, std::string& texto,
                            CQHBufferDados* conexoes);
};
struct TextosMapaResumoPendentes {
    static constexpr const char* kGridId = "GridMapaResumoPendentes";
    static const std::vector<ColunaRegistro>& Colunas();
    static bool TextoColuna(const CQHDadosMapaResumo& r, int indice, std::string& texto,
                            CQHBufferDados* conexoes = nullptr);
};

using CQHGridCuponsFiscaisPendentes = CQHGridPendente<CQHDadosCupom, TextosCuponsFiscaisPendentes>;
using CQHGridMovtCaixaPendentes =
    CQHGridPendente<CQHDadosCupomMovimentoCaixa, TextosMovtCaixaPendentes>;
using CQHGridChequesRetiradosPendentes =
    CQHGridPendente<CQHDadosChequeRecebido, TextosChequesRetiradosPendentes>;
using CQHGridLogCOOPendentes =
    CQHGridPendente<CQHDadosControleEmissorECF, TextosLogCOOPendentes>;
using CQHGridTrocaOperadorPendente =
    CQHGridPendente<CQHDadosTrocaOperador, TextosTrocaOperadorPendente>;
using CQHGridMapaResumoPendentes = CQHGridPendente<CQHDadosMapaResumo, TextosMapaResumoPendentes>;
