// Conversions between the master group's disk records and the interface
// records, and the text and date helpers the master server's areas share.
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <type_traits>

#include "plataforma/Relogio.h"
#include "vbnucleo/servidor/ServidorMestre.h"

// Field by field between a disk record and its interface twin. Packed
// members are copied as bytes: an assignment of a union such as CY binds
// both members to references, and they are not aligned.
#define VB_COPIA(campo)                                                                  \
    do {                                                                                 \
        static_assert(std::is_same_v<decltype(destino.campo), decltype(origem.campo)>); \
        std::memcpy(&destino.campo, &origem.campo, sizeof destino.campo);               \
    } while (0)

namespace {

// Upper limit for comparing serials: characters after the 30th do not count, even when a field or
// argument is longer.
constexpr size_t kTamanhoSerial = 30;

}  // namespace

// Copies text between fixed fields that need not be terminated. The length is the text up to its
// first zero byte or the source size, cut to the destination. A 35-character text in a 30-byte
// field keeps its first 30 characters and gets no terminator, so readers of such a field must
// limit their reading to its size.
void CServidorMestre::CopiaTexto(char* destino, size_t tamanhoDestino, const char* origem,
                                 size_t tamanhoOrigem) {
    const size_t n = std::min(::strnlen(origem, tamanhoOrigem), tamanhoDestino);
    std::memcpy(destino, origem, n);
    // Clears the rest of the field. Without this the tail of a longer, older text would stay
    // behind it and also change an MD5 taken over the record. When the text fills the field, the
    // count is 0 and nothing is written.
    std::memset(destino + n, 0, tamanhoDestino - n);
}

// Compares two serials without regard to letter case, whether they come from fixed fields or from
// ordinary strings. Each length is measured within its own size and the limit of 30, so a field
// without a terminator is not read past its end. "S1" equals "s1", and two empty serials are
// equal.
bool CServidorMestre::MesmoSerial(const char* a, size_t tamanhoA, const char* b, size_t tamanhoB) {
    const size_t na = ::strnlen(a, std::min(tamanhoA, kTamanhoSerial));
    const size_t nb = ::strnlen(b, std::min(tamanhoB, kTamanhoSerial));
    // The lengths must match first: comparing just the first na characters would take "A" for the
    // same printer as "AB".
    return na == nb && ::strncasecmp(a, b, na) == 0;
}

// Gives the date as one number, year, month and day in decimal places: 14 December 2026 is
// 20261214. Numbers of this form sort in date order, so days can be compared as plain integers.
uint32_t CServidorMestre::Hoje() {
    // The clock is read once and the parts taken from that one reading. Separate readings around
    // midnight could mix the old day with the new month.
    const DataHora d = Relogio::Atual().Agora();
    return static_cast<uint32_t>(d.ano * 10000 + d.mes * 100 + d.dia);
}

// Packs the time in the same way as Hoje packs the date: 09:05:07 becomes 90507. A leading zero of
// the hour is lost, so code that turns the number into text must pad it to six digits.
uint32_t CServidorMestre::HoraAgora() {
    const DataHora d = Relogio::Atual().Agora();
    return static_cast<uint32_t>(d.hora * 10000 + d.minuto * 100 + d.segundo);
}

// Steps a packed day forward by one through the calendar. Adding 1 to the number itself would turn
// 20261231 into 20261232; here it becomes 20270101. The month in the argument must be 1 to 12,
// because the library gives no defined last day for another month.
uint32_t CServidorMestre::ProximoDia(uint32_t dia) {
    using namespace std::chrono;
    const year_month_day ymd{year(static_cast<int>(dia / 10000)), month((dia / 100) % 100),
                             std::chrono::day(dia % 100)};
    // The calendar arithmetic below needs a real date, so impossible days are handled apart.
    // 20260431 takes the last day of April, the 30th, adds one day and gives 20260501.
    if (!ymd.ok()) {
        // An impossible day (say the 31st of April) moves on to the next month.
        const year_month_day_last fim{ymd.year(), month_day_last{ymd.month()}};
        // Going through sys_days, a plain count of days, lets an impossible day in December roll
        // into the next year: 20261232 gives 20270101.
        const year_month_day seguinte{sys_days{fim} + days{1}};
        return static_cast<uint32_t>(static_cast<int>(seguinte.year()) * 10000 +
                                     static_cast<unsigned>(seguinte.month()) * 100 +
                                     static_cast<unsigned>(seguinte.day()));
    }
    // The day count takes care of month ends and leap years: 20280228 gives 20280229, while
    // 20260228 gives 20260301.
    const year_month_day seguinte{sys_days{ymd} + days{1}};
    // Packs the parts again. The chrono types convert to numbers only by explicit cast, the year
    // to a signed and the month and day to an unsigned type.
    return static_cast<uint32_t>(static_cast<int>(seguinte.year()) * 10000 +
                                 static_cast<unsigned>(seguinte.month()) * 100 +
                                 static_cast<unsigned>(seguinte.day()));
}

// Takes a month as year and month, without a day, and returns its last day in full: 202802 gives
// 20280229 and 202612 gives 20261231. Passing a full date would split at the wrong digits. The
// month part must be 1 to 12.
uint32_t CServidorMestre::UltimoDiaMes(uint32_t mes) {
    using namespace std::chrono;
    const year_month_day_last fim{year(static_cast<int>(mes / 100)),
                                  month_day_last{month(mes % 100)}};
    return mes * 100 + static_cast<unsigned>(fim.day());
}

// Fills the interface record from the stored one. The target is not cleared first, so whatever is
// not copied here keeps the value the caller had in it; a caller that wants those bytes at zero
// has to clear the record beforehand.
void CServidorMestre::RegToPs(const REG_QH_MESTRE& origem, _REG_QH_MESTREPS* ps) {
    _REG_QH_MESTREPS& destino = *ps;
    // The client code travels out in the interface's reserved bytes and is not read back by
    // PsToReg. The length is that of the destination, so the stored record must have at least that
    // many bytes from CodigoCliente on.
    std::memcpy(destino.Reservado0, &origem.CodigoCliente, sizeof destino.Reservado0);
    VB_COPIA(LimiteDesconto);
    VB_COPIA(LimiteParaSangria);
    VB_COPIA(DataInicioHorarioVerao);
    VB_COPIA(DataTerminoHorarioVerao);
    VB_COPIA(PonteiroTabPrecoProduto);
    VB_COPIA(PonteiroTabPrecoServico);
    VB_COPIA(PonteiroCondicaoPagto);
    VB_COPIA(PonteiroFormaPagto);
    VB_COPIA(PonteiroCondPagtoCancelamentoPV);
    VB_COPIA(PonteiroFormaPagtoCancelamentoPV);
    VB_COPIA(PonteiroMensagemRodape);
    VB_COPIA(PonteiroMensagemNotaPromissoria);
    VB_COPIA(DataVisualizacaoInicial);
    VB_COPIA(DataVisualizacaoFinal);
    VB_COPIA(DataAtualizacaoUsuario);
    VB_COPIA(HoraAtualizacaoUsuario);
    VB_COPIA(DataAtualizacaoFiliais);
    VB_COPIA(HoraAtualizacaoFiliais);
    VB_COPIA(DataAtualizacaoClientes);
    VB_COPIA(HoraAtualizacaoClientes);
    VB_COPIA(DataAtualizacaoVendedores);
    VB_COPIA(HoraAtualizacaoVendedores);
    VB_COPIA(DataAtualizacaoFormasPagamento);
    VB_COPIA(HoraAtualizacaoFormasPagamento);
    VB_COPIA(DataAtualizacaoCondicoesPagamento);
    VB_COPIA(HoraAtualizacaoCondicoesPagamento);
    VB_COPIA(DataAtualizacaoMensagens);
    VB_COPIA(HoraAtualizacaoMensagens);
    VB_COPIA(DataAtualizacaoTabPrecos);
    VB_COPIA(HoraAtualizacaoTabPrecos);
    VB_COPIA(DataAtualizacaoUnidadesMedida);
    VB_COPIA(HoraAtualizacaoUnidadesMedida);
    VB_COPIA(DataAtualizacaoProdutosServicos);
    VB_COPIA(HoraAtualizacaoProdutosServicos);
    VB_COPIA(DataAtualizacaoEstoqueProdutos);
    VB_COPIA(HoraAtualizacaoEstoqueProdutos);
    VB_COPIA(DataAtualizacaoEmissoresECF);
    VB_COPIA(HoraAtualizacaoEmissoresECF);
    VB_COPIA(DataAtualizacaoEquipamentos);
    VB_COPIA(HoraAtualizacaoEquipamentos);
    VB_COPIA(FlagAtualizacaoAutomaticaVelmo);
    // This date and the time after it go outward only. PsToReg leaves them out, so an interface
    // record that was read earlier and is saved now cannot set the stamp back.
    VB_COPIA(DataUltimaAtualizacaoAutomaticaVelmo);
    VB_COPIA(HoraUltimaAtualizacaoAutomaticaVelmo);
    VB_COPIA(MinutosEntreAtualizaAutomaticaVelmo);
    VB_COPIA(HabilitaAtualizacaoAutomaticaVelmo);
    VB_COPIA(AdereHorarioVerao);
    VB_COPIA(PermiteTrocaTabPreco);
    VB_COPIA(PermiteMultiplasTabelasPreco);
    VB_COPIA(CampoInicializacaoTelaPagamentoCupom);
    VB_COPIA(CupomFiscalConfirmarFinalizacaoPagto);
    VB_COPIA(TipoLimiteDesconto);
    VB_COPIA(PermiteDescontoItemServico);
    VB_COPIA(PreVendaInformarCliente);
    VB_COPIA(PreVendaInformarVendedor);
    VB_COPIA(PreVendaAvisarSaldoNegativo);
    VB_COPIA(PreVendaHabilitarUsoLocalEstoque);
    VB_COPIA(ValorPesquisaProdutoCodigo);
    VB_COPIA(ValorPesquisaProdutoReferencia);
    VB_COPIA(ValorPesquisaProdutoCodigoBarras);
    VB_COPIA(ValorPesquisaProdutoCodigoGTIN);
    VB_COPIA(DAVInformarCliente);
    VB_COPIA(DAVInformarVendedor);
    VB_COPIA(CupomFiscalConfirmarAbertura);
    VB_COPIA(CupomFiscalInformarCliente);
    VB_COPIA(CupomFiscalInformarVendedor);
    VB_COPIA(CupomFiscalAvisarSaldoNegativo);
    VB_COPIA(CupomFiscalExigirNomeCliente);
    VB_COPIA(CupomFiscalSolicitarCpfCnpj);
    VB_COPIA(CupomFiscalHabilitarDescontoUnitario);
    VB_COPIA(CupomFiscalVenderAoInformarProdServ);
    VB_COPIA(CupomFiscalHabilitarFocoQuantidade);
    VB_COPIA(CupomFiscalHabilitarUsoLocalEstoque);
    VB_COPIA(SugerirDescontoPorcentagem);
    VB_COPIA(UtilizaBalanca);
    VB_COPIA(QtdCodProdCodigoBarras);
    VB_COPIA(QtdInformacaoCodigoBarras);
    VB_COPIA(QtdVerificadorCodigoBarras);
    VB_COPIA(QtdDecimaisCodigoBarras);
    VB_COPIA(TipoCodProdCodigoBarras);
    VB_COPIA(TipoInformacaoCodigoBarras);
    // Text goes through CopiaTexto because VB_COPIA demands identical types, and for arrays the
    // type includes the length. This way also clears what follows the text.
    CopiaTexto(destino.DescricaoCabecalhoDAV, sizeof destino.DescricaoCabecalhoDAV,
               origem.DescricaoCabecalhoDAV, sizeof origem.DescricaoCabecalhoDAV);
    CopiaTexto(destino.IdentificadorCodigoBarras, sizeof destino.IdentificadorCodigoBarras,
               origem.IdentificadorCodigoBarras, sizeof origem.IdentificadorCodigoBarras);
}

// Writes the interface values over a stored record, so reg must already hold that record when the
// call is made. With an uninitialised target, the fields left out here would reach the disk as
// garbage. A new field that clients may change has to be added in both directions.
void CServidorMestre::PsToReg(const _REG_QH_MESTREPS& origem, REG_QH_MESTRE* reg) {
    // The client code, the automatic import's stamp and reserved bytes keep
    // what the stored record holds.
    REG_QH_MESTRE& destino = *reg;
    VB_COPIA(LimiteDesconto);
    VB_COPIA(LimiteParaSangria);
    VB_COPIA(DataInicioHorarioVerao);
    VB_COPIA(DataTerminoHorarioVerao);
    VB_COPIA(PonteiroTabPrecoProduto);
    VB_COPIA(PonteiroTabPrecoServico);
    VB_COPIA(PonteiroCondicaoPagto);
    VB_COPIA(PonteiroFormaPagto);
    VB_COPIA(PonteiroCondPagtoCancelamentoPV);
    VB_COPIA(PonteiroFormaPagtoCancelamentoPV);
    VB_COPIA(PonteiroMensagemRodape);
    VB_COPIA(PonteiroMensagemNotaPromissoria);
    VB_COPIA(DataVisualizacaoInicial);
    VB_COPIA(DataVisualizacaoFinal);
    VB_COPIA(DataAtualizacaoUsuario);
    VB_COPIA(HoraAtualizacaoUsuario);
    VB_COPIA(DataAtualizacaoFiliais);
    VB_COPIA(HoraAtualizacaoFiliais);
    VB_COPIA(DataAtualizacaoClientes);
    VB_COPIA(HoraAtualizacaoClientes);
    VB_COPIA(DataAtualizacaoVendedores);
    VB_COPIA(HoraAtualizacaoVendedores);
    VB_COPIA(DataAtualizacaoFormasPagamento);
    VB_COPIA(HoraAtualizacaoFormasPagamento);
    VB_COPIA(DataAtualizacaoCondicoesPagamento);
    VB_COPIA(HoraAtualizacaoCondicoesPagamento);
    VB_COPIA(DataAtualizacaoMensagens);
    VB_COPIA(HoraAtualizacaoMensagens);
    VB_COPIA(DataAtualizacaoTabPrecos);
    VB_COPIA(HoraAtualizacaoTabPrecos);
    VB_COPIA(DataAtualizacaoUnidadesMedida);
    VB_COPIA(HoraAtualizacaoUnidadesMedida);
    VB_COPIA(DataAtualizacaoProdutosServicos);
    VB_COPIA(HoraAtualizacaoProdutosServicos);
    VB_COPIA(DataAtualizacaoEstoqueProdutos);
    VB_COPIA(HoraAtualizacaoEstoqueProdutos);
    VB_COPIA(DataAtualizacaoEmissoresECF);
    VB_COPIA(HoraAtualizacaoEmissoresECF);
    VB_COPIA(DataAtualizacaoEquipamentos);
    VB_COPIA(HoraAtualizacaoEquipamentos);
    VB_COPIA(FlagAtualizacaoAutomaticaVelmo);
    VB_COPIA(MinutosEntreAtualizaAutomaticaVelmo);
    VB_COPIA(HabilitaAtualizacaoAutomaticaVelmo);
    VB_COPIA(AdereHorarioVerao);
    VB_COPIA(PermiteTrocaTabPreco);
    VB_COPIA(PermiteMultiplasTabelasPreco);
    VB_COPIA(CampoInicializacaoTelaPagamentoCupom);
    VB_COPIA(CupomFiscalConfirmarFinalizacaoPagto);
    VB_COPIA(TipoLimiteDesconto);
    VB_COPIA(PermiteDescontoItemServico);
    VB_COPIA(PreVendaInformarCliente);
    VB_COPIA(PreVendaInformarVendedor);
    VB_COPIA(PreVendaAvisarSaldoNegativo);
    VB_COPIA(PreVendaHabilitarUsoLocalEstoque);
    VB_COPIA(ValorPesquisaProdutoCodigo);
    VB_COPIA(ValorPesquisaProdutoReferencia);
    VB_COPIA(ValorPesquisaProdutoCodigoBarras);
    VB_COPIA(ValorPesquisaProdutoCodigoGTIN);
    VB_COPIA(DAVInformarCliente);
    VB_COPIA(DAVInformarVendedor);
    VB_COPIA(CupomFiscalConfirmarAbertura);
    VB_COPIA(CupomFiscalInformarCliente);
    VB_COPIA(CupomFiscalInformarVendedor);
    VB_COPIA(CupomFiscalAvisarSaldoNegativo);
    VB_COPIA(CupomFiscalExigirNomeCliente);
    VB_COPIA(CupomFiscalSolicitarCpfCnpj);
    VB_COPIA(CupomFiscalHabilitarDescontoUnitario);
    VB_COPIA(CupomFiscalVenderAoInformarProdServ);
    VB_COPIA(CupomFiscalHabilitarFocoQuantidade);
    VB_COPIA(CupomFiscalHabilitarUsoLocalEstoque);
    VB_COPIA(SugerirDescontoPorcentagem);
    VB_COPIA(UtilizaBalanca);
    VB_COPIA(QtdCodProdCodigoBarras);
    VB_COPIA(QtdInformacaoCodigoBarras);
    VB_COPIA(QtdVerificadorCodigoBarras);
    VB_COPIA(QtdDecimaisCodigoBarras);
    VB_COPIA(TipoCodProdCodigoBarras);
    VB_COPIA(TipoInformacaoCodigoBarras);
    // Both texts are cut to the stored field and zero padded, so a shorter new text leaves nothing
    // of the old one on disk.
    CopiaTexto(destino.DescricaoCabecalhoDAV, sizeof destino.DescricaoCabecalhoDAV,
               origem.DescricaoCabecalhoDAV, sizeof origem.DescricaoCabecalhoDAV);
    CopiaTexto(destino.IdentificadorCodigoBarras, sizeof destino.IdentificadorCodigoBarras,
               origem.IdentificadorCodigoBarras, sizeof origem.IdentificadorCodigoBarras);
}

// The branch fields that both directions copy.
#define VB_CAMPOS_FILIAL                            \
    VB_COPIA(LimiteDesconto);                       \
    VB_COPIA(LimiteParaSangria);                    \
    VB_COPIA(PonteiroFilial);                       \
    VB_COPIA(PonteiroTabPrecoProduto);              \
    VB_COPIA(PonteiroTabPrecoServico);              \
    VB_COPIA(PonteiroCondicaoPagto);                \
    VB_COPIA(PonteiroFormaPagto);                   \
    VB_COPIA(PonteiroMensagemRodape);               \
    VB_COPIA(DataUltimoMapImpresso);                \
    VB_COPIA(NumeroUltimoMapImpresso);              \
    VB_COPIA(MinutosEntreSincronizacoes);           \
    VB_COPIA(CupomFiscalMinutosAtualizacaoDados);   \
    VB_COPIA(AdereHorarioVerao);                    \
    VB_COPIA(PermitirVendaServicos);                \
    VB_COPIA(UtilizaTabPrecoDiferenciada);          \
    VB_COPIA(UtilizaPagamentoDiferenciado);         \
    VB_COPIA(UtilizaDescontoDiferenciado);          \
    VB_COPIA(TipoLimiteDesconto);                   \
    VB_COPIA(PermiteDescontoItemServico);           \
    VB_COPIA(CupomFiscalParametrosDiferenciados);   \
    VB_COPIA(CupomFiscalConfirmarAbertura);         \
    VB_COPIA(CupomFiscalInformarCliente);           \
    VB_COPIA(CupomFiscalInformarVendedor);          \
    VB_COPIA(CupomFiscalAvisarSaldoNegativo);       \
    VB_COPIA(CupomFiscalSolicitarCpfCnpj);          \
    VB_COPIA(CupomFiscalHabilitarDescontoUnitario); \
    VB_COPIA(CupomFiscalVenderAoInformarProdServ);  \
    VB_COPIA(CupomFiscalExigirNomeCliente);         \
    VB_COPIA(CupomFiscalHabilitarFocoQuantidade);   \
    VB_COPIA(CupomFiscalHabilitarUsoLocalEstoque);  \
    VB_COPIA(CupomFiscalHabilitarAtualizacaoDados); \
    VB_COPIA(CupomFiscalConfirmarFinalizacaoPagto); \
    VB_COPIA(PermiteMultiplasTabelasPreco);         \
    VB_COPIA(PermiteTrocaTabPreco)

// The 29 PAF configuration bytes lie in the same order in both records.
constexpr size_t kTamanhoConfiguracaoPAF =
    offsetof(REG_QH_MESTRE_FILIAL, ConfiguracaoPAF_ImprimirCodBarrasPV) -
    offsetof(REG_QH_MESTRE_FILIAL, ConfiguracaoPAF_TipoFuncionamentoRede) + 1;
// The distance between the first and the last byte is 28, and the 1 added counts the last byte
// itself. A member inserted into this stretch stops the build here.
static_assert(kTamanhoConfiguracaoPAF == 29);
// The interface record must have a stretch of the same length, since the bytes are copied as one
// block. The check covers the length and not the order, so members must be moved in both records
// together.
static_assert(offsetof(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_ImprimirCodBarrasPV) -
                  offsetof(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_TipoFuncionamentoRede) + 1 ==
              kTamanhoConfiguracaoPAF);

// Passes a branch record to the interface. The target is not cleared, and the stored MD5 is not
// handed over; a caller that cares whether the stamp is right has to check it on the stored record
// before this conversion.
void CServidorMestre::RegToPs(const REG_QH_MESTRE_FILIAL& origem, _REG_QH_MESTRE_FILIALPS* ps) {
    _REG_QH_MESTRE_FILIALPS& destino = *ps;
    // The shared list expands to VB_COPIA lines, which expect locals named destino and origem.
    // That is why ps is bound to a reference first.
    VB_CAMPOS_FILIAL;
    // Stands outside the shared list because it is copied in this direction only; in the list, a
    // client's save would overwrite the stored date.
    VB_COPIA(DataInicioOperacaoECF);
    CopiaTexto(destino.UFFilial, sizeof destino.UFFilial, origem.UFFilial, sizeof origem.UFFilial);
    // Copies the whole stretch of 29 configuration bytes starting at its first member. The checks
    // above guarantee that both stretches have this length.
    std::memcpy(&destino.ConfiguracaoPAF_TipoFuncionamentoRede,
                &origem.ConfiguracaoPAF_TipoFuncionamentoRede, kTamanhoConfiguracaoPAF);
}

// Needs the stored branch record in reg, as the master record's conversion does. The MD5 is not
// renewed here, so it has to be calculated after this call and before the record is written.
void CServidorMestre::PsToReg(const _REG_QH_MESTRE_FILIALPS& origem, REG_QH_MESTRE_FILIAL* reg) {
    // The start of the printers' operation, the limit run and reserved bytes
    // keep what the stored record holds.
    REG_QH_MESTRE_FILIAL& destino = *reg;
    VB_CAMPOS_FILIAL;
    CopiaTexto(destino.UFFilial, sizeof destino.UFFilial, origem.UFFilial, sizeof origem.UFFilial);
    // The reverse of the block copy in RegToPs: all 29 bytes are replaced, including those the
    // client did not change.
    std::memcpy(&destino.ConfiguracaoPAF_TipoFuncionamentoRede,
                &origem.ConfiguracaoPAF_TipoFuncionamentoRede, kTamanhoConfiguracaoPAF);
}

// Log fields shared by both directions, so a field added here travels both ways.
// IntegradoBaseCentral is among them, which means PsToReg takes over the value found in the
// interface record. Code that must not accept the sender's mark has to set its own.
#define VB_CAMPOS_LOG_COO           \
    VB_COPIA(GrandeTotal);          \
    VB_COPIA(VendaBrutaAtual);      \
    VB_COPIA(VendaBrutaUltimaRedZ); \
    VB_COPIA(NumeroCOO);            \
    VB_COPIA(NumeroCCF);            \
    VB_COPIA(NumeroGNF);            \
    VB_COPIA(NumeroCDC);            \
    VB_COPIA(NumeroCRO);            \
    VB_COPIA(NumeroGRG);            \
    VB_COPIA(DataMovimentacao);     \
    VB_COPIA(DataRegistro);         \
    VB_COPIA(HoraRegistro);         \
    VB_COPIA(PonteiroECF);          \
    VB_COPIA(TipoOperacao);         \
    VB_COPIA(IntegradoBaseCentral); \
    VB_COPIA(OrigemBaseCentral)

void CServidorMestre::RegToPs(const REG_QH_LOG_COO& origem, _REG_QH_CTRL_EMISSOR_ECFPS* ps) {
    // Clears the target first, so fields without a source end up as zero. Posicao is one of them:
    // it is not in the copied list, and a caller that knows the record's position fills it in
    // after this call.
    std::memset(ps, 0, sizeof *ps);
    _REG_QH_CTRL_EMISSOR_ECFPS& destino = *ps;
    VB_CAMPOS_LOG_COO;
    CopiaTexto(destino.NumeroSerial, sizeof destino.NumeroSerial, origem.NumeroSerial,
               sizeof origem.NumeroSerial);
}

// Changes the listed fields and the serial and leaves the remaining bytes of reg alone. For a new
// log record reg should therefore start out zeroed, and its MD5 must be calculated once the fields
// are final.
void CServidorMestre::PsToReg(const _REG_QH_CTRL_EMISSOR_ECFPS& origem, REG_QH_LOG_COO* reg) {
    REG_QH_LOG_COO& destino = *reg;
    VB_CAMPOS_LOG_COO;
    // Keeps the serial in the letter case it came in; differences in case are left to MesmoSerial
    // when serials are compared.
    CopiaTexto(destino.NumeroSerial, sizeof destino.NumeroSerial, origem.NumeroSerial,
               sizeof origem.NumeroSerial);
}

void CServidorMestre::RegToPs(const REG_QH_MONITORAMENTO_SINCRONIZACAO& reg,
                              _REG_QH_MONITORAMENTO_SINCRONIZACAOPS* ps) {
    // The first 88 bytes are the same fields at the same offsets.
    static_assert(offsetof(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, Reservado88) == 88);
    // Zeroes the bytes from offset 88 on, which the block copy below does not reach.
    std::memset(ps, 0, sizeof *ps);
    // A single copy replaces the field list here, so it relies on equal layout. A change within
    // the first 88 bytes of one record has to be made in the other as well; the assertion watches
    // just the interface record's boundary.
    std::memcpy(ps, &reg, 88);
}

// Fields of an operator change, used in both directions. There is no text among them, so no
// CopiaTexto call has to go with the list.
#define VB_CAMPOS_TROCA                \
    VB_COPIA(GrandeTotal);             \
    VB_COPIA(VendaBrutaAtual);         \
    VB_COPIA(VendaLiquidaAtual);       \
    VB_COPIA(Suprimento);              \
    VB_COPIA(Sangria);                 \
    VB_COPIA(Troco);                   \
    VB_COPIA(NumeroCOO);               \
    VB_COPIA(PonteiroECF);             \
    VB_COPIA(PonteiroUsuarioAnterior); \
    VB_COPIA(PonteiroUsuarioAtual);    \
    VB_COPIA(DataTroca);               \
    VB_COPIA(HoraTroca);               \
    VB_COPIA(IntegradoBaseCentral)

// Starts from a zeroed record, so interface fields outside the shared list reach the caller as 0
// and not as leftovers of an earlier read.
void CServidorMestre::RegToPs(const REG_QH_TROCA_OPERADOR& origem, _REG_QH_TROCA_OPERADORPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    _REG_QH_TROCA_OPERADORPS& destino = *ps;
    VB_CAMPOS_TROCA;
}

// Does not clear reg: bytes outside the list, reserved ones included, stay as the caller prepared
// them. IntegradoBaseCentral is taken from the interface record here too.
void CServidorMestre::PsToReg(const _REG_QH_TROCA_OPERADORPS& origem, REG_QH_TROCA_OPERADOR* reg) {
    REG_QH_TROCA_OPERADOR& destino = *reg;
    VB_CAMPOS_TROCA;
}

// The deletion mark is not copied. A shortcut deleted through PsToReg can still be recognised in
// the result, because its Tecla is 0.
void CServidorMestre::RegToPs(const REG_QH_ATALHO& origem, _REG_QH_ATALHOPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    _REG_QH_ATALHOPS& destino = *ps;
    VB_COPIA(Tela);
    VB_COPIA(Comando);
    VB_COPIA(Tecla);
    VB_COPIA(Modificador);
    VB_COPIA(MostraAtalho);
}

// The deletion mark is derived from the key on each save: Tecla 0 stores Excluido = 1, and Tecla
// 65 stores 0. Saving a deleted shortcut with a key therefore brings it back, and no separate call
// is needed for either change.
void CServidorMestre::PsToReg(const _REG_QH_ATALHOPS& origem, REG_QH_ATALHO* reg) {
    REG_QH_ATALHO& destino = *reg;
    VB_COPIA(Tela);
    VB_COPIA(Comando);
    VB_COPIA(Tecla);
    VB_COPIA(Modificador);
    VB_COPIA(MostraAtalho);
    // A shortcut without a key is a deleted one.
    destino.Excluido = origem.Tecla == 0 ? 1 : 0;
}

// Converts an export definition for the interface. Type, cancelled mark and separator must have
// the same type in both records, while the code and the name may differ in size and are cut if the
// interface field is shorter.
void CServidorMestre::RegToPs(const REG_QH_EXPORTACAO& origem, _REG_QH_EXPORTACAOPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    _REG_QH_EXPORTACAOPS& destino = *ps;
    VB_COPIA(TipoExportacao);
    VB_COPIA(Cancelados);
    VB_COPIA(Separador);
    CopiaTexto(destino.Codigo, sizeof destino.Codigo, origem.Codigo, sizeof origem.Codigo);
    CopiaTexto(destino.Nome, sizeof destino.Nome, origem.Nome, sizeof origem.Nome);
}

// Replaces the five exchanged fields and keeps the other bytes of reg, so an existing record can
// be updated in place, while a new one has to be zeroed by the caller first.
void CServidorMestre::PsToReg(const _REG_QH_EXPORTACAOPS& origem, REG_QH_EXPORTACAO* reg) {
    REG_QH_EXPORTACAO& destino = *reg;
    VB_COPIA(TipoExportacao);
    VB_COPIA(Cancelados);
    VB_COPIA(Separador);
    // An empty code or name clears the stored field completely, since the copied length is 0 and
    // the zero fill then covers the whole field.
    CopiaTexto(destino.Codigo, sizeof destino.Codigo, origem.Codigo, sizeof origem.Codigo);
    CopiaTexto(destino.Nome, sizeof destino.Nome, origem.Nome, sizeof origem.Nome);
}
