/*
 * Gives the columns and cell texts of the six pending synchronisation grids. CQHGridPendente takes
 * Colunas() when it is built and then asks TextoColuna for one cell at a time, passing the record
 * and the column's index. An index is the position in the list returned by Colunas(), so each list
 * and the switch after it must keep the same order. A false answer means that there is no such
 * column, and the text is then left as it was.
 */
#include "vbtelas/cadastros/QHGridsSincronizacaoPendente.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/registros/QHDadosUsuario.h"

namespace {

std::string Data(uint32_t data) { return CQHDataEx(data).FormataData("/"); }
// The time is the second constructor argument; the date is 0 because only the time part is
// formatted.
std::string Hora(uint32_t hora) { return CQHDataEx(0, hora).FormataHora(":"); }
std::string Valor(const CY& valor) { return FormataValorCasas(2, valor); }

// The user's name only: the record read also holds the password, which is
// wiped before the record goes.
std::string NomeUsuario(CQHBufferDados* conexoes, uint32_t usuario) {
    if (!conexoes) return {};
    CQHDadosUsuario u;
    std::string nome;
    if (conexoes->LeUsuario(usuario, &u) >= 0) nome = u.GetNome();
    u.LimparSenha();
    return nome;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference returned
// stays valid for the grids. The other five lists work the same way.
const std::vector<ColunaRegistro>& TextosCuponsFiscaisPendentes::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Data", 1, 80, 4, 0}, {"Hora", 1, 60, 3, 0},   {"COO", 2, 100, 3, 0},
        {"CCF", 2, 100, 3, 0}, {"Valor", 2, 100, 3, 0},
    };
    return colunas;
}

// The connection is left unnamed because the record alone is enough here. COO and CCF are written
// as plain digits, with no padding or thousands separator: 1234 gives "1234".
bool TextosCuponsFiscaisPendentes::TextoColuna(const CQHDadosCupom& r, int indice,
                                               std::string& texto, CQHBufferDados*) {
    switch (indice) {
        case 0: texto = Data(r.GetDataEmissao()); return true;
        case 1: texto = Hora(r.GetHoraEmissao()); return true;
        case 2: texto = std::to_string(r.GetNumeroCOO()); return true;
        case 3: texto = std::to_string(r.GetNumeroCCF()); return true;
        case 4: texto = Valor(r.GetVlrTotalAPagar()); return true;
        default: return false;
    }
}

const std::vector<ColunaRegistro>& TextosMovtCaixaPendentes::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Data", 1, 80, 4, 0}, {"Tipo", 0, 200, 3, 0}, {"Valor", 2, 150, 3, 0},
    };
    return colunas;
}

// The type is a code in the record and is shown by its name from the code tables; the amount is
// the accumulated one.
bool TextosMovtCaixaPendentes::TextoColuna(const CQHDadosCupomMovimentoCaixa& r, int indice,
                                           std::string& texto, CQHBufferDados*) {
    switch (indice) {
        case 0: texto = Data(r.GetData()); return true;
        case 1: texto = GetNomeMovimentoCaixa(r.GetTipo()); return true;
        case 2: texto = Valor(r.GetVlrAcumulado()); return true;
        default: return false;
    }
}

const std::vector<ColunaRegistro>& TextosChequesRetiradosPendentes::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Banco", 2, 60, 4, 0},
        {"Agência", 2, 60, 3, 0},
        {"Nr Cheque", 2, 150, 3, 0},
        {"Valor", 2, 150, 3, 0},
    };
    return colunas;
}

// Bank, branch and cheque number are passed on as the record gives them, with no number
// formatting; only the amount is formatted.
bool TextosChequesRetiradosPendentes::TextoColuna(const CQHDadosChequeRecebido& r, int indice,
                                                  std::string& texto, CQHBufferDados*) {
    switch (indice) {
        case 0: texto = r.GetCodigoBanco(); return true;
        case 1: texto = r.GetNumeroAgencia(); return true;
        case 2: texto = r.GetNumeroCheque(); return true;
        case 3: texto = Valor(r.GetVlrRecebido()); return true;
        default: return false;
    }
}

const std::vector<ColunaRegistro>& TextosLogCOOPendentes::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Data", 1, 80, 4, 0},
        {"Hora", 1, 60, 3, 0},
        {"Tipo", 0, 150, 3, 0},
        {"COO", 2, 100, 3, 0},
    };
    return colunas;
}

bool TextosLogCOOPendentes::TextoColuna(const CQHDadosControleEmissorECF& r, int indice,
                                        std::string& texto, CQHBufferDados*) {
    switch (indice) {
        case 0: texto = Data(r.GetDataRegistro()); return true;
        case 1: texto = Hora(r.GetHoraRegistro()); return true;
        // The name is looked up with the operation code as a signed 16-bit number.
        case 2: texto = GetNomeEventoECF(static_cast<int16_t>(r.GetTipoOperacao())); return true;
        case 3: texto = std::to_string(r.GetNumeroCOO()); return true;
        default: return false;
    }
}

// "De" comes before "Para": index 2 must stay the previous operator and index 3 the current one.
const std::vector<ColunaRegistro>& TextosTrocaOperadorPendente::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Data", 1, 80, 4, 0},
        {"Hora", 1, 60, 3, 0},
        {"De", 0, 150, 3, 0},
        {"Para", 0, 150, 3, 0},
    };
    return colunas;
}

// The one grid here that uses its connection. A name that can't be read still answers true with an
// empty text, since the column does exist.
bool TextosTrocaOperadorPendente::TextoColuna(const CQHDadosTrocaOperador& r, int indice,
                                              std::string& texto, CQHBufferDados* conexoes) {
    switch (indice) {
        case 0: texto = Data(r.GetDataTroca()); return true;
        case 1: texto = Hora(r.GetHoraTroca()); return true;
        case 2: texto = NomeUsuario(conexoes, r.GetPonteiroUsuarioAnterior()); return true;
        case 3: texto = NomeUsuario(conexoes, r.GetPonteiroUsuarioAtual()); return true;
        default: return false;
    }
}

const std::vector<ColunaRegistro>& TextosMapaResumoPendentes::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Data", 1, 80, 4, 0},
        {"Hora", 1, 60, 3, 0},
        {"COO", 2, 100, 3, 0},
    };
    return colunas;
}

// The COO shown is that of the final coupon of the summary.
bool TextosMapaResumoPendentes::TextoColuna(const CQHDadosMapaResumo& r, int indice,
                                            std::string& texto, CQHBufferDados*) {
    switch (indice) {
        case 0: texto = Data(r.GetDataEmissao()); return true;
        case 1: texto = Hora(r.GetHoraEmissao()); return true;
        case 2: texto = std::to_string(r.GetCOOCupomFinal()); return true;
        default: return false;
    }
}
