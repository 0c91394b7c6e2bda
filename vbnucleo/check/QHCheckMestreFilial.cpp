// The branch settings and discount-limit records of CQHCheckMestre
// ("QHMESFIL.DAT", "QHLIMDES.DAT").

#include <cstring>
#include <iterator>
#include <string>

#include "vbnucleo/arquivos/QHArqBufferMestre.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckMensagens.h"
#include "vbnucleo/check/QHCheckMestre.h"

namespace {

// Checks one branch settings record and one discount-limit record, adding a message for each rule
// that is broken. A branch is read through a struct copy for its named fields and from the raw
// bytes for two runs of flags, whose captions and upper bounds sit in tables ordered like the
// record. Its list of discount limits is followed into the master buffer, and the MD5 comes last,
// after the field messages. A limit record has its own shorter check, without a stamp.
constexpr uint8_t kErro = CQHDadosTipoMensagem::kErro;

// No lower bound is kept because both runs start at 0, which the loops pass as a constant.
struct Indicador {
    const char* campo;
    uint8_t maximo;
};

// Bytes 50 to 68, in record order (all from 0).
constexpr Indicador kIndicadores[] = {
    {"Geral - Adere ao horário de verão", 2},
    {"Permitir Venda Serviços", 2},
    {"Geral - Tabela de Preço - Utiliza definição diferenciada na filial", 1},
    {"Geral - Pagamento - Utiliza definição diferenciada na filial", 1},
    {"Geral - Descontos - Utiliza definição diferenciada na filial", 1},
    {"Geral - Descontos - Tipo Limite Desconto", 2},
    {"Geral - Descontos - Impressoras fiscais permitem desconto nos itens de serviço", 1},
    {"Cupom Fiscal - Utiliza configuração diferenciada na filial", 1},
    {"Cupom Fiscal - Solicitar confirmação na abertura de um novo cupom fiscal", 1},
    {"Cupom Fiscal - Sempre solicitar um cliente cadastrado", 1},
    {"Cupom Fiscal - Sempre solicitar um vendedor cadastrado", 1},
    {"Cupom Fiscal - Alertar quando o saldo em estoque for negativo", 1},
    {"Cupom Fiscal - Solicitar CPF/CNPJ quando não for informado um cliente cadastrado", 1},
    {"Cupom Fiscal - Habilitar campo de desconto unitário", 1},
    {"Cupom Fiscal - Efetuar venda do item ao informar campo \"Código\"", 1},
    {"Cupom Fiscal - Exigir nome quando informado CPF/CNPJ", 1},
    {"Cupom Fiscal - Iniciar com cursor no campo quantidade", 1},
    {"Cupom Fiscal - Utilizar local/lote", 1},
    {"Cupom Fiscal - Atualização Automática da Base Local - Habilitar atualização automática", 1},
};
// Entry i is byte 50 + i, so the 19 entries end at byte 68. The discount limit kind, entry 5 at
// byte 55, may be 0 here, while the master record demands 1 or 2.
constexpr size_t kOffsetIndicadores = 50;

// Bytes 182 to 210, in record order. The profile runs 0 to 4 (the PAF
// configuration page offers five profiles, and some states store 3 and 4);
// every other PAF flag 0 to 2.
constexpr Indicador kConfiguracaoPAF[] = {
    {"Configuração PAF - Tipo Funcionamento Rede", 2},
    {"Configuração PAF - Equipamento Emissor DAV", 2},
    {"Configuração PAF - Emite PV", 2},
    {"Configuração PAF - Emite DAV", 2},
    {"Configuração PAF - Registro Conta Cliente", 2},
    {"Configuração PAF - Minas Legal", 2},
    {"Configuração PAF - Cupom Mania", 2},
    {"Configuração PAF - Nota Legal", 2},
    {"Configuração PAF - Paraíba Legal", 2},
    {"Configuração PAF - Imprime CPF/CNPJ Adquirente", 2},
    {"Configuração PAF - Troco Cartão", 2},
    {"Configuração PAF - Consulta Preço Totalização", 2},
    {"Configuração PAF - Consulta Preço PV", 2},
    {"Configuração PAF - Consulta Preço DAV", 2},
    {"Configuração PAF - Recompor GT", 2},
    {"Configuração PAF - Encerrantes", 2},
    {"Configuração PAF - Postos Combustíveis", 2},
    {"Configuração PAF - Bares Restaurantes", 2},
    {"Configuração PAF - Farmácia Manipulação", 2},
    {"Configuração PAF - Emite DAVOS", 2},
    {"Configuração PAF - Emite Conta Cliente", 2},
    {"Configuração PAF - Transporte Passageiros", 2},
    {"Configuração PAF - Posto Pedágio", 2},
    {"Configuração PAF - Estacionamento Motéis", 2},
    {"Configuração PAF - Prest Serv Cinemas Espetáculos", 2},
    {"Configuração PAF - Perfil", 4},
    {"Configuração PAF - Nota Manual Tela Diversa", 2},
    {"Configuração PAF - Nota Manual Tela Cupom", 2},
    {"Configuração PAF - Imprimir Cod Barras PV", 2},
};
// The 29 entries run from byte 182 to 210. The card change flag is entry 10, byte 192, and the
// profile entry 25, byte 207.
constexpr size_t kOffsetConfiguracaoPAF = 182;

}  // namespace

// The first and last entry of each run are tied to their fields, so a caption added or lost stops
// the build. Two entries swapped inside a run would still pass, and the messages would then name
// the wrong setting.
static_assert(offsetof(REG_QH_MESTRE_FILIAL, AdereHorarioVerao) == kOffsetIndicadores);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, CupomFiscalHabilitarAtualizacaoDados) ==
              kOffsetIndicadores + std::size(kIndicadores) - 1);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, ConfiguracaoPAF_TipoFuncionamentoRede) ==
              kOffsetConfiguracaoPAF);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, ConfiguracaoPAF_ImprimirCodBarrasPV) ==
              kOffsetConfiguracaoPAF + std::size(kConfiguracaoPAF) - 1);
// The fillers are pinned as well, because the checks below count on where they begin.
static_assert(offsetof(REG_QH_MESTRE_FILIAL, Reservado70) == 70);
static_assert(offsetof(REG_QH_MESTRE_FILIAL, Reservado213) == 213);
static_assert(offsetof(REG_QH_LIMITE_DESCONTO, Reservado13) == 13);

// Expects at least sizeof(REG_QH_MESTRE_FILIAL) readable bytes at registro. The order of the calls
// is the order of the messages, which the tests compare.
void CQHCheckMestre::VerificaRegistroMestreFilial(const uint8_t* registro) {
    REG_QH_MESTRE_FILIAL r;
    std::memcpy(&r, registro, sizeof r);
    VerificaFaixa("Geral - Limite Desconto", 0, INT64_MAX, r.LimiteDesconto.int64);
    VerificaFaixa("Cupom Fiscal - Limite para Sangria", 0, INT64_MAX, r.LimiteParaSangria.int64);
    // The branch pointer is optional, so zero passes.
    VerificaFilial(r.PonteiroFilial, false);
    VerificaTabelaPreco(r.PonteiroTabPrecoProduto);
    VerificaTabelaPreco(r.PonteiroTabPrecoServico);
    VerificaCondicaoPagto(r.PonteiroCondicaoPagto, false);
    VerificaFormaPagto(r.PonteiroFormaPagto, false);
    VerificaMensagem(r.PonteiroMensagemRodape);
    VerificaData(r.DataUltimoMapImpresso, "Relatório Mapa Resumo - Data do Último Impresso", false);
    // The number is kept to nine digits: 999999999 passes and 1000000000 is reported.
    VerificaFaixa32("Geral - Relatório Mapa Resumo - Nr. do Último Impresso", 0, 999999999,
                    r.NumeroUltimoMapImpresso);
    VerificaFaixa16("Cupom Fiscal - Tempo entre sincronizações (min)", 0, 9999,
                    r.MinutosEntreSincronizacoes);
    // The raw bytes are indexed instead of the fields, so one loop serves the whole run and the
    // table decides which bound applies.
    for (size_t i = 0; i < std::size(kIndicadores); ++i)
        VerificaFaixa8(kIndicadores[i].campo, 0, kIndicadores[i].maximo,
                       registro[kOffsetIndicadores + i]);
    VerificaFiller(r.Reservado70, sizeof r.Reservado70);
    // Position and count describe one list and are judged together. A count of 2 with position 0
    // is an error, and so is position 7 with count 0, while 0 and 0 mean that the branch has no
    // limits.
    VerificaLimitesDesconto(r.PosicaoLimiteDesconto, r.QuantidadeLimiteDesconto);
    VerificaFaixa16(
        "Cupom Fiscal - Atualização Automática da Base Local - Tempo entre atualizações (min)", 0,
        9999, r.CupomFiscalMinutosAtualizacaoDados);
    VerificaData(r.DataInicioOperacaoECF, "Data de Início de Operação do ECF", false);
    // The state is mandatory, unlike the optional dates, so an empty field gives a message.
    VerificaTexto(r.UFFilial, sizeof r.UFFilial, "UF Filial", true);
    for (size_t i = 0; i < std::size(kConfiguracaoPAF); ++i)
        VerificaFaixa8(kConfiguracaoPAF[i].campo, 0, kConfiguracaoPAF[i].maximo,
                       registro[kOffsetConfiguracaoPAF + i]);
    // Byte 223 is not examined.
    VerificaFiller(r.Reservado213, 10);
    // The stamp covers the whole record, so a change in a byte that no rule examines is still
    // noticed here.
    VerificaMD5(registro, sizeof r);
}

// The limits are read through the master buffer opened read-only: a
// missing "QHLIMDES.DAT" is never made here (its own line says it is
// missing), so the list of such a branch cannot be read.
void CQHCheckMestre::VerificaLimitesDesconto(uint32_t primeiro, uint16_t quantidade) {
    // Count and first position change places in this call. Both are integers, so a mix-up would
    // compile without an error. With three records in the file, first 1 and count 3 pass, while
    // first 3 and count 2 fail on reading record 4.
    VerificaFilhosAbertos(quantidade, primeiro, "Limite Desconto", [this]() -> CQHArqEx* {
        CQHArqBufferMestre* buffer = nullptr;
        // CheckBuffer is tested before it is used, and a negative result means that the master
        // buffer could not be opened. Either way the caller gets null instead of a file.
        if (CheckBuffer == nullptr || CheckBuffer->GetBufferMestre(&buffer, true) < 0)
            return nullptr;
        // The file object is a member of the buffer, so the pointer is good for as long as the
        // buffer exists; nothing is handed over for the caller to free.
        return &buffer->ArqLimiteDesconto;
    });
}

// The limit's amount is not checked, so a negative one raises no message.
void CQHCheckMestre::VerificaRegistroLimiteDesconto(const uint8_t* registro) {
    REG_QH_LIMITE_DESCONTO r;
    std::memcpy(&r, registro, sizeof r);
    // The true makes the user mandatory: a limit with user 0 is reported.
    VerificaUsuario(r.PonteiroUsuario, true);
    // Kinds 0 to 2 are accepted. A 3 adds an error that shows the value found.
    if (r.TipoLimiteDesconto > 2)
        AdicionaRegistro(kErro, mensagenscheck::kTipoValorPercentual, r.TipoLimiteDesconto);
    VerificaFiller(r.Reservado13, sizeof r.Reservado13);
}
