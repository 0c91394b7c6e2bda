// The shortcut, ECF control and COO log records of CQHCheckMestre
// ("QHATALHO.DAT", "QHCTRECF.DAT", "QHCOO<yyyymmdd>.DAT").

#include <cstring>

#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/check/QHCheckMensagens.h"
#include "vbnucleo/check/QHCheckMestre.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"

using namespace mensagenscheck;

namespace {

// Severity of the findings that these routines add directly; the base class checks they call do
// not receive it.
constexpr uint8_t kAviso = CQHDadosTipoMensagem::kAviso;

// Fixed texts of the shortcut checks.
constexpr const char* kTela =
    "Registro na posição %I64d possui campo Tela fora dos valores permitidos (%u).";
// Takes the position and the command only. The screen that made the command invalid is not shown.
constexpr const char* kComando =
    "Registro na posição %I64d possui campo Comando fora dos valores permitidos (%u).";
constexpr const char* kTecla =
    "Registro na posição %I64d possui campo Tecla fora dos valores permitidos (%u).";

// Plain linear search. An empty list contains nothing, so each value checked against it would be
// reported.
bool Contem(const T_Lista<unsigned long>& lista, uint32_t valor) {
    for (int i = 0; i < lista.GetQuantidade(); ++i)
        if (lista.GetRef(i) == valor) return true;
    return false;
}

}  // namespace

// The routines below copy disk bytes onto these structs, so the offsets must hold for the fields
// to be read from the right place.
static_assert(offsetof(REG_QH_ATALHO, Reservado12) == 12);
static_assert(offsetof(REG_QH_LOG_COO, TipoOperacao) == 64);
static_assert(offsetof(REG_QH_LOG_COO, Reservado98) == 98);
static_assert(offsetof(REG_QH_LOG_COO, MD5) == 112);

void CQHCheckMestre::VerificaTela(uint32_t tela) {
    T_Lista<unsigned long> telas;
    // The allowed screens come from the shared rules, so a screen added there is accepted here
    // without a change.
    CQHRotinasAuxiliares::GetListaTelas(&telas);
    if (!Contem(telas, tela)) AdicionaRegistro(kAviso, kTela, tela);
}

void CQHCheckMestre::VerificaComando(uint32_t tela, uint32_t comando) {
    T_Lista<unsigned long> comandos;
    // The allowed commands depend on the screen, so the same command can pass on one screen and be
    // reported on another. The call is made even if VerificaTela has just reported the screen, and
    // one record can then bring both messages.
    CQHRotinasAuxiliares::GetListaComandos(tela, &comandos);
    if (!Contem(comandos, comando)) AdicionaRegistro(kAviso, kComando, comando);
}

void CQHCheckMestre::VerificaTecla(uint8_t tecla) {
    // 0 passes at once, before the four key classes are tried; any other code must belong to at
    // least one of them.
    const bool valida = tecla == 0 || CQHRotinasAuxiliares::EhTeclaNumero(tecla) ||
                        CQHRotinasAuxiliares::EhTeclaAlfabetica(tecla) ||
                        CQHRotinasAuxiliares::EhTeclaNumpad(tecla) ||
                        CQHRotinasAuxiliares::EhTeclaFuncao(tecla);
    if (!valida) AdicionaRegistro(kAviso, kTecla, tecla);
}

void CQHCheckMestre::VerificaTipoOperacao(uint16_t tipo) {
    // Types 1 to 35 pass; 0 and 36 give a warning.
    if (tipo < 1 || tipo > 35) AdicionaRegistro(kAviso, kConjunto, "Tipo Operação", tipo);
}

void CQHCheckMestre::VerificaRegistroAtalho(const uint8_t* registro) {
    REG_QH_ATALHO r;
    std::memcpy(&r, registro, sizeof r);
    VerificaTela(r.Tela);
    VerificaComando(r.Tela, r.Comando);
    VerificaTecla(r.Tecla);
    // Unsigned, so only the upper end needs a test: 7 passes, and 8 is reported with the limits 0
    // and 7.
    if (r.Modificador > 7) AdicionaRegistro(kAviso, kFaixa8, "Modificador", r.Modificador, 0, 7);
    VerificaIndicador("Excluído", r.Excluido);
    VerificaIndicador("Mostrar Atalho nos Botões", r.MostraAtalho);
    VerificaFiller(r.Reservado12, sizeof r.Reservado12);
}

void CQHCheckMestre::VerificaRegistroControleECF(const uint8_t* registro) {
    REG_QH_CTRL_EMISSOR_ECF r;
    std::memcpy(&r, registro, sizeof r);
    VerificaData(r.DataMovimentacao, "Data do último registro", true);
    // The log is kept in one file per day, so a position says which record is meant only together
    // with the movement date.
    VerificaLogCOO(r.PosicaoLogCOO, r.DataMovimentacao);
    VerificaTexto(r.NumeroSerial, sizeof r.NumeroSerial, "Número Serial", true);
    VerificaFiller(r.Reservado38, sizeof r.Reservado38);
    VerificaMD5(registro, sizeof r);
}

void CQHCheckMestre::VerificaRegistroLogCOO(const uint8_t* registro) {
    REG_QH_LOG_COO r;
    std::memcpy(&r, registro, sizeof r);
    // INT64_MAX is the type's own maximum, so for these three amounts only a negative value is out
    // of range.
    VerificaFaixa("Grande Total", 0, INT64_MAX, r.GrandeTotal.int64);
    VerificaFaixa("Venda Bruta Atual", 0, INT64_MAX, r.VendaBrutaAtual.int64);
    VerificaFaixa("Venda Bruta Última Redução Z", 0, INT64_MAX, r.VendaBrutaUltimaRedZ.int64);
    // Only 0 is out of range here, as the upper limit is the largest 32-bit value.
    VerificaFaixa32("Contador de Ordem de Operação", 1, 4294967295u, r.NumeroCOO);
    // The other five counters take any value.
    VerificaData(r.DataMovimentacao, "Data Movimentação", true);
    VerificaData(r.DataRegistro, "Data Registro", true);
    VerificaHora(r.HoraRegistro, "Hora Registro", true);
    VerificaECF(r.PonteiroECF, true);
    VerificaTipoOperacao(r.TipoOperacao);
    VerificaTexto(r.NumeroSerial, sizeof r.NumeroSerial, "Número Serial", true);
    VerificaIndicador("Integrado com a base de dados central", r.IntegradoBaseCentral);
    VerificaIndicador("Origem Base Central", r.OrigemBaseCentral);
    VerificaFiller(r.Reservado98, sizeof r.Reservado98);
    // Uses the bytes as read, not the local copy, over the whole record length.
    VerificaMD5(registro, sizeof r);
}
