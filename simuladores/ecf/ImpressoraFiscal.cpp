/*
 * Runs the fiscal printer's commands outside the sale itself: day opening and closing, readings,
 * cash vouchers, reports, linked vouchers, programming, drawer and status. A command typically
 * checks its conditions first and returns an error code, then raises the counters in the shared
 * EstadoECF, builds its text and hands it to Imprime for the roll. One-step documents go to the
 * detail tape through Registra at once, whereas reports and linked vouchers gather their text in
 * e_.documento until FecharDocumento registers them. The first document of a day fixes the
 * movement date, and the Z reduction ends that movement.
 */
#include "simuladores/ecf/ImpressoraFiscal.h"

#include <ctime>

#include "simuladores/ecf/ErrosECF.h"
#include "simuladores/ecf/FormatoECF.h"

namespace {

using F = FormatoECF;

// Contador("COO", 42, 6) gives "COO:000042".
std::string Contador(const char* nome, uint32_t valor, size_t largura) {
    return std::string(nome) + ":" + F::Numero(valor, largura);
}

// Gives seconds on the same scale as relogio_, since the constructor splits that clock with
// gmtime_r and no host time zone enters.
int64_t Segundos(uint32_t data, uint32_t hora) {
    return F::Dias(data) * 86400 + (hora / 10000) * 3600 + ((hora / 100) % 100) * 60 + hora % 100;
}

}  // namespace

ImpressoraFiscal::ImpressoraFiscal(EstadoECF& estado, SaidaECF& saida,
                                   const IdentidadeECF& identidade, int64_t relogio)
    : e_(estado), saida_(saida), id_(identidade), relogio_(relogio) {
    time_t s = static_cast<time_t>(relogio);
    tm t{};
    gmtime_r(&s, &t);
    // Packs the date as yyyymmdd and the time as hhmmss, so plain integer comparison follows time
    // order; 08:30:05 becomes 83005.
    data_ = static_cast<uint32_t>((t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday);
    hora_ = static_cast<uint32_t>(t.tm_hour * 10000 + t.tm_min * 100 + t.tm_sec);
}

// Without a movement nothing is pending, however old the last Z. For a movement of 20260310 the
// answer is false at 01:59:59 on the 11th, true from 02:00:00, and true at any hour of the 12th.
bool ImpressoraFiscal::ReducaoZPendente() const {
    if (!e_.movimentoIniciado || e_.dataMovimento == 0 || e_.dataMovimento >= data_) return false;
    int64_t dias = F::Dias(data_) - F::Dias(e_.dataMovimento);
    // The day may run on until 02:00 of the next date.
    return dias > 1 || (dias == 1 && hora_ >= 20000);
}

// Compares the movement date of the last Z, not the date it was issued. A Z for the 10th issued on
// the 11th therefore leaves the 11th free, while one for the 11th blocks the printer until the
// date changes.
bool ImpressoraFiscal::DiaBloqueado() const {
    return !e_.movimentoIniciado && e_.dataUltimaRZ != 0 && e_.dataUltimaRZ >= data_;
}

// The order of the tests decides which error is reported when several apply. The coupon error is
// passed in because commands such as Sangria have a code of their own. FechamentoDoDia cannot use
// this check: it would refuse the very Z that is pending.
uint32_t ImpressoraFiscal::VerificaEmissao(bool exigeDiaAberto, uint32_t erroCupom) const {
    if (e_.cupom.fase == 1 || e_.cupom.fase == 2) return erroCupom;
    if (e_.documento.tipo != DocumentoAbertoECF::Nenhum) return ErroECF::DocumentoAberto;
    if (e_.papel == 2) return ErroECF::SemPapel;
    if (ReducaoZPendente()) return ErroECF::ReducaoZPendente;
    if (DiaBloqueado()) return ErroECF::DiaReduzido;
    if (exigeDiaAberto && !e_.diaAberto) return ErroECF::DiaNaoAberto;
    return ErroECF::Nenhum;
}

void ImpressoraFiscal::IniciaMovimento() {
    // A movement that runs past midnight keeps its first date, so later documents are still booked
    // to the day that began it.
    if (e_.movimentoIniciado) return;
    e_.movimentoIniciado = true;
    e_.dataMovimento = data_;
}

// The roll always receives the text; a document still open passes its own string too, so that its
// full text is at hand when it is registered.
void ImpressoraFiscal::Imprime(const std::string& texto, std::string* documento) {
    saida_.bobina += texto;
    if (documento) *documento += texto;
}

void ImpressoraFiscal::Registra(DocumentoMFD documento) {
    saida_.mfd.push_back(std::move(documento));
}

std::string ImpressoraFiscal::Cabecalho(const std::string& contadores) const {
    return BobinaECF::Cabecalho(e_, data_, hora_, contadores);
}

std::string ImpressoraFiscal::Rodape() const { return BobinaECF::Rodape(e_, id_, data_, hora_); }

uint32_t ImpressoraFiscal::AberturaDoDia(CY valor, const std::string& forma) {
    if (uint32_t erro = VerificaEmissao(false, ErroECF::CupomAberto)) return erro;
    if (e_.diaAberto) return ErroECF::DiaJaAberto;
    if (valor.int64 < 0) return ErroECF::ValorInvalido;
    // The form is checked before any change, since a failure further down would leave the day open
    // without its cash voucher.
    if (valor.int64 > 0 && e_.tot.ProcuraForma(forma.empty() ? "Dinheiro" : forma) < 0) {
        return ErroECF::FormaNaoProgramada;
    }
    // Must come before LeituraX, which records e_.dataMovimento without starting a movement;
    // otherwise the opening reading would carry the previous date. With COO at 41 and an amount
    // given, the reading takes 42 and the voucher 43.
    IniciaMovimento();
    e_.diaAberto = true;
    uint32_t erro = LeituraX();
    if (erro == 0 && valor.int64 > 0) {
        erro = ComprovanteNaoFiscal(TotalizadoresECF::kSuprimento, valor,
                                    forma.empty() ? "Dinheiro" : forma, "ABERTURA DO DIA");
    }
    return erro;
}

uint32_t ImpressoraFiscal::LeituraX() {
    if (e_.cupom.fase == 1 || e_.cupom.fase == 2) return ErroECF::CupomAberto;
    if (e_.documento.tipo != DocumentoAbertoECF::Nenhum) return ErroECF::DocumentoAberto;
    if (e_.papel == 2) return ErroECF::SemPapel;
    if (ReducaoZPendente()) return ErroECF::ReducaoZPendente;
    // After today's Z only the fiscal memory reading and the downloads remain.
    if (DiaBloqueado()) return ErroECF::DiaReduzido;
    // A reading takes a COO and a GNF but starts no movement, so taken alone it leaves tax rates
    // and summer time programmable. It also ends the chance to link vouchers to the last coupon.
    ++e_.coo;
    ++e_.gnf;
    e_.vinculoPermitido = false;
    std::string texto = Cabecalho(Contador("GNF", e_.gnf, 6) + " " + Contador("COO", e_.coo, 6)) +
                        BobinaECF::Leitura(e_, "LEITURA X", 0) + Rodape();
    Imprime(texto);
    Registra({"LX", e_.coo, 0, e_.gnf, 0, 0, e_.crz, e_.dataMovimento, data_, hora_, {}, texto});
    return ErroECF::Nenhum;
}

// Common end of Suprimento, Sangria and the day opening. It does not look at open coupons, paper
// or a pending Z, so the caller must have done so.
uint32_t ImpressoraFiscal::ComprovanteNaoFiscal(int totalizador, CY valor, const std::string& forma,
                                                const std::string& texto) {
    // The totaliser index counts from zero and is tested before any counter moves; the tape shows
    // it plus one.
    if (e_.tot.naoFiscais.size() <= static_cast<size_t>(totalizador)) {
        return ErroECF::EstadoCorrompido;
    }
    IniciaMovimento();
    ++e_.coo;
    ++e_.gnf;
    e_.vinculoPermitido = false;
    NaoFiscalECF& n = e_.tot.naoFiscais[static_cast<size_t>(totalizador)];
    Soma(n.total, valor);
    ++n.contador;
    // An empty or unknown form gives -1 and only the non-fiscal totaliser grows. Callers that need
    // the form's total raised check its name beforehand.
    int f = forma.empty() ? -1 : e_.tot.ProcuraForma(forma);
    if (f >= 0) Soma(e_.tot.formas[static_cast<size_t>(f)].total, valor);
    std::string t = Cabecalho(Contador("GNF", e_.gnf, 6) + " " + Contador("COO", e_.coo, 6));
    t += F::Centro("COMPROVANTE NÃO-FISCAL");
    t += F::Linha(F::Numero(static_cast<uint64_t>(totalizador) + 1, 2) + " " + n.nome,
                  F::Valor(valor));
    if (f >= 0) t += F::Linha(e_.tot.formas[static_cast<size_t>(f)].nome, F::Valor(valor));
    if (!texto.empty()) t += F::Quebra(texto);
    t += Rodape();
    Imprime(t);
    Registra({"CN", e_.coo, 0, e_.gnf, 0, 0, e_.crz, e_.dataMovimento, data_, hora_, {}, t});
    return ErroECF::Nenhum;
}

uint32_t ImpressoraFiscal::Suprimento(CY valor, const std::string& forma,
                                      const std::string& texto) {
    if (uint32_t erro = VerificaEmissao(false, ErroECF::CupomAbertoSuprimento)) return erro;
    if (valor.int64 <= 0) return ErroECF::ValorInvalido;
    std::string nome = forma.empty() ? "Dinheiro" : forma;
    if (e_.tot.ProcuraForma(nome) < 0) return ErroECF::FormaNaoProgramada;
    return ComprovanteNaoFiscal(TotalizadoresECF::kSuprimento, valor, nome, texto);
}

uint32_t ImpressoraFiscal::Sangria(CY valor, const std::string& texto) {
    if (uint32_t erro = VerificaEmissao(false, ErroECF::CupomAbertoSangria)) return erro;
    if (valor.int64 <= 0) return ErroECF::ValorInvalido;
    // The empty form keeps a withdrawal out of the payment totals.
    return ComprovanteNaoFiscal(TotalizadoresECF::kSangria, valor, "", texto);
}

// Does not test ReducaoZPendente, because this command is what clears it. The conditions come
// first; after them nothing can refuse, so a Z is either carried through or leaves the state
// untouched.
uint32_t ImpressoraFiscal::FechamentoDoDia() {
    if (e_.cupom.fase == 1 || e_.cupom.fase == 2) return ErroECF::CupomAbertoReducaoZ;
    if (e_.documento.tipo != DocumentoAbertoECF::Nenhum) return ErroECF::DocumentoAberto;
    if (e_.papel == 2) return ErroECF::SemPapel;
    if (DiaBloqueado()) return ErroECF::DiaReduzido;
    // A late Z keeps the date of its movement: one begun on 20260310 and closed on the 11th
    // records the 10th as movement and the 11th as issue date. With no movement, today's date is
    // used.
    uint32_t movimento = e_.movimentoIniciado ? e_.dataMovimento : data_;
    // Both counters rise before the record is filled, so the Z carries its own COO and CRZ.
    ++e_.coo;
    ++e_.crz;
    MemoriaFiscalECF m;
    e_.tot.PreencheReducaoZ(m.z);
    m.z.COO = e_.coo;
    m.z.GNF = e_.gnf;
    m.z.CCF = e_.ccf;
    m.z.GRG = e_.grg;
    m.z.CDC = e_.cdc;
    m.z.DataMovimento = movimento;
    m.z.CRO = static_cast<uint16_t>(e_.cro);
    m.z.CRZ = static_cast<uint16_t>(e_.crz);
    m.z.ModoReducao = 0;
    m.dataEmissao = data_;
    m.horaEmissao = hora_;
    m.vendaBruta = e_.tot.vendaBruta;
    // The text must be built before ZeraDia, since it prints the day's totals. The new record
    // joins the fiscal memory only afterwards, so it is not yet there while the text is made.
    std::string texto = Cabecalho(Contador("COO", e_.coo, 6)) +
                        BobinaECF::Leitura(e_, "REDUÇÃO Z", movimento) + Rodape();
    Imprime(texto);
    Registra(
        {"RZ", e_.coo, e_.ccf, e_.gnf, e_.grg, e_.cdc, e_.crz, movimento, data_, hora_, {}, texto});
    e_.memoriaFiscal.push_back(m);
    e_.tot.ZeraDia();
    e_.diaAberto = false;
    e_.movimentoIniciado = false;
    e_.dataMovimento = movimento;
    // From here DiaBloqueado compares this date with today's, which shuts the day when the Z was
    // for today.
    e_.dataUltimaRZ = movimento;
    e_.dataEmissaoUltimaRZ = data_;
    e_.horaEmissaoUltimaRZ = hora_;
    // Clearing the last coupon and the permission keeps linked vouchers from reaching back across
    // the Z.
    e_.ultimoCupom = CupomECF{};
    e_.vinculoPermitido = false;
    return ErroECF::Nenhum;
}

// Leaves out the tests for a pending Z and a blocked day, so this reading works in both cases. The
// limits are CRZ numbers or yyyymmdd dates depending on porCRZ, and only dates are checked against
// the calendar.
uint32_t ImpressoraFiscal::LeituraMemoriaFiscal(uint32_t inicio, uint32_t fim, bool porCRZ,
                                                bool simplificada) {
    if (e_.cupom.fase == 1 || e_.cupom.fase == 2) return ErroECF::CupomAberto;
    if (e_.documento.tipo != DocumentoAbertoECF::Nenhum) return ErroECF::DocumentoAberto;
    if (e_.papel == 2) return ErroECF::SemPapel;
    if (inicio > fim) return ErroECF::ValorInvalido;
    if (!porCRZ && (!F::DataValida(inicio) || !F::DataValida(fim))) return ErroECF::ValorInvalido;
    ++e_.coo;
    ++e_.gnf;
    e_.vinculoPermitido = false;
    std::string texto = Cabecalho(Contador("GNF", e_.gnf, 6) + " " + Contador("COO", e_.coo, 6)) +
                        BobinaECF::LeituraMemoriaFiscal(e_, inicio, fim, porCRZ, simplificada) +
                        Rodape();
    Imprime(texto);
    Registra({"MF", e_.coo, 0, e_.gnf, 0, 0, e_.crz, e_.dataMovimento, data_, hora_, {}, texto});
    return ErroECF::Nenhum;
}

uint32_t ImpressoraFiscal::AbrirRelatorio(uint16_t indice) {
    if (uint32_t erro = VerificaEmissao(false, ErroECF::CupomAberto)) return erro;
    // The index counts from 1; zero is refused here, as indice - 1u would otherwise run off the
    // table.
    if (indice == 0 || indice > e_.tot.relatorios.size()) return ErroECF::RelatorioNaoProgramado;
    IniciaMovimento();
    ++e_.coo;
    ++e_.gnf;
    ++e_.grg;
    e_.vinculoPermitido = false;
    RelatorioECF& r = e_.tot.relatorios[indice - 1u];
    ++r.contador;
    auto& d = e_.documento;
    // Starts from a blank document so no text or counter of an earlier one remains. The numbers
    // and time of opening are stored because FecharDocumento registers those, not the values at
    // closing.
    d = DocumentoAbertoECF{};
    d.tipo = DocumentoAbertoECF::Relatorio;
    d.indice = indice;
    d.coo = e_.coo;
    d.gnf = e_.gnf;
    d.grg = e_.grg;
    d.data = data_;
    d.hora = hora_;
    Imprime(Cabecalho(Contador("GNF", e_.gnf, 6) + " " + Contador("GRG", e_.grg, 6) + " " +
                      Contador("COO", e_.coo, 6)) +
                F::Centro("RELATÓRIO GERENCIAL") + F::Linha(F::Numero(indice, 2) + " " + r.nome),
            &d.texto);
    return ErroECF::Nenhum;
}

uint32_t ImpressoraFiscal::UsaRelatorio(const std::string& texto, uint16_t indice,
                                        bool abrirSeFechado) {
    if (e_.documento.tipo == DocumentoAbertoECF::Vinculado) return ErroECF::DocumentoAberto;
    // The index matters only when a report has to be opened; with one already open, the text goes
    // into that report whatever index was given.
    if (e_.documento.tipo == DocumentoAbertoECF::Nenhum) {
        if (!abrirSeFechado) return ErroECF::DocumentoNaoAberto;
        if (uint32_t erro = AbrirRelatorio(indice)) return erro;
    }
    if (e_.papel == 2) return ErroECF::SemPapel;
    Imprime(F::Quebra(texto), &e_.documento.texto);
    return ErroECF::Nenhum;
}

uint32_t ImpressoraFiscal::FecharDocumento(const std::string& texto) {
    auto& d = e_.documento;
    // Closing with nothing open succeeds, so callers may use it freely as a clean-up;
    // FecharVinculado is the strict form.
    if (d.tipo == DocumentoAbertoECF::Nenhum) return ErroECF::Nenhum;
    if (e_.papel == 2) return ErroECF::SemPapel;
    std::string fim = (texto.empty() ? std::string() : F::Quebra(texto)) + Rodape();
    Imprime(fim, &d.texto);
    Registra({d.tipo == DocumentoAbertoECF::Relatorio ? "RG" : "CC",
              d.coo,
              0,
              d.gnf,
              d.grg,
              d.cdc,
              e_.crz,
              e_.dataMovimento,
              d.data,
              d.hora,
              {},
              d.texto});
    // The reset has to wait until Registra has its copy, because d refers to the document inside
    // the state.
    d = DocumentoAbertoECF{};
    return ErroECF::Nenhum;
}

uint32_t ImpressoraFiscal::AbrirVinculado(const REG_VBDRIVER_COMPROVANTE_NAO_FISCAL& r,
                                          const std::string& texto) {
    if (uint32_t erro = VerificaEmissao(false, ErroECF::CupomAberto)) return erro;
    CupomECF& c = e_.ultimoCupom;
    // The permission falls once another kind of document is issued, but a linked voucher leaves it
    // standing, so one coupon can have several vouchers in a row.
    if (!e_.vinculoPermitido || c.coo == 0 || c.cancelado) return ErroECF::VinculadoNaoPermitido;
    if (r.COO != 0 && r.COO != c.coo) return ErroECF::VinculadoNaoPermitido;
    std::string nome = F::Campo(r.Totalizador, sizeof r.Totalizador);
    if (r.Valor.int64 < 0) return ErroECF::VinculadoNaoPermitido;
    // A payment of the form whose rest is exactly the amount asked, else the
    // first that still covers it: two card payments of one form may have
    // their vouchers in any order.
    auto procura = [&](bool exato) {
        // An amount of zero asks for whatever is left, and a minimum of 1 passes over payments
        // already fully covered.
        int64_t minimo = r.Valor.int64 > 0 ? r.Valor.int64 : 1;
        for (size_t i = 0; i < c.pagamentos.size(); ++i) {
            const PagamentoECF& pg = c.pagamentos[i];
            int f = e_.tot.ProcuraForma(pg.forma);
            bool aceita = f >= 0 && e_.tot.formas[static_cast<size_t>(f)].vinculado;
            int64_t resto = pg.valor.int64 - pg.vinculado.int64;
            bool cobre = exato ? resto == r.Valor.int64 : resto >= minimo;
            bool mesmaForma = nome.empty() || F::IguaisSemCaixa(pg.forma, nome.substr(0, 16));
            if (aceita && cobre && mesmaForma) return static_cast<int>(i);
        }
        return -1;
    };
    // Take card payments of 80,00 and 50,00 and a first request for 50,00. The exact pass picks
    // the second; taking the first that fits would cut the 80,00 to 30,00 and leave no payment
    // able to cover the later 80,00 voucher.
    int p = r.Valor.int64 > 0 ? procura(true) : -1;
    if (p < 0) p = procura(false);
    if (p < 0) return ErroECF::VinculadoNaoPermitido;
    PagamentoECF& pg = c.pagamentos[static_cast<size_t>(p)];
    CY resta = Cy(pg.valor.int64 - pg.vinculado.int64);
    // With 80,00 paid, 50,00 already linked and no amount given, the voucher is for 30,00.
    CY valor = r.Valor.int64 > 0 ? r.Valor : resta;
    ++e_.coo;
    ++e_.gnf;
    ++e_.cdc;
    // Books the amount against the payment at opening, not at closing, so vouchers together cannot
    // exceed what was paid. The refusals all come earlier and use up no COO, GNF or CDC.
    Soma(pg.vinculado, valor);
    auto& d = e_.documento;
    d = DocumentoAbertoECF{};
    d.tipo = DocumentoAbertoECF::Vinculado;
    d.coo = e_.coo;
    d.gnf = e_.gnf;
    d.cdc = e_.cdc;
    d.data = data_;
    d.hora = hora_;
    std::string t = Cabecalho(Contador("GNF", e_.gnf, 6) + " " + Contador("CDC", e_.cdc, 4) + " " +
                              Contador("COO", e_.coo, 6));
    t += F::Centro("COMPROVANTE CRÉDITO OU DÉBITO");
    t += F::Linha("COO do documento vinculado:", F::Numero(c.coo, 6));
    t += F::Linha(pg.forma, F::Valor(valor));
    // Zero instalments in the request means those of the payment; the line is printed only above
    // one.
    uint16_t parcelas = r.Parcelas ? r.Parcelas : static_cast<uint16_t>(pg.parcelas);
    if (parcelas > 1) t += F::Linha("Parcelas:", std::to_string(parcelas));
    std::string cpf = F::Campo(r.CpfCnpj, 30), nomeCliente = F::Campo(r.Nome, 30);
    std::string endereco = F::Campo(r.Endereco, 79);
    if (!cpf.empty()) t += F::Linha("CPF/CNPJ consumidor: " + cpf);
    if (!nomeCliente.empty()) t += F::Linha("Nome: " + nomeCliente);
    if (!endereco.empty()) t += F::Quebra("Endereço: " + endereco);
    t += F::Separador();
    if (!texto.empty()) t += F::Quebra(texto);
    Imprime(t, &d.texto);
    return ErroECF::Nenhum;
}

uint32_t ImpressoraFiscal::UsaVinculado(const std::string& texto) {
    if (e_.documento.tipo != DocumentoAbertoECF::Vinculado) return ErroECF::DocumentoNaoAberto;
    if (e_.papel == 2) return ErroECF::SemPapel;
    Imprime(F::Quebra(texto), &e_.documento.texto);
    return ErroECF::Nenhum;
}

uint32_t ImpressoraFiscal::FecharVinculado(const std::string& texto) {
    // Also refuses an open report, which FecharDocumento alone would close.
    if (e_.documento.tipo != DocumentoAbertoECF::Vinculado) return ErroECF::DocumentoNaoAberto;
    return FecharDocumento(texto);
}

// Takes no counter and makes no detail-tape document, and the text is not added to an open one.
// Coupon and document state are not consulted, so a cheque can be printed in the middle of a sale.
uint32_t ImpressoraFiscal::ImprimeCheque(const REG_VBDRIVER_DADOS_CHEQUE& r) {
    if (r.Valor.int64 <= 0) return ErroECF::ValorInvalido;
    // The cheque goes through the printer's cheque slot, not onto the roll:
    // the tape file marks it so a reader sees what was printed.
    std::string t = F::Separador('*') + F::Centro("IMPRESSÃO DE CHEQUE (FORA DA BOBINA)");
    t += F::Linha("Banco: " + F::Numero(r.Banco, 3), F::Valor(r.Valor));
    t += F::Linha("Favorecido: " + F::Campo(r.Favorecido, sizeof r.Favorecido));
    t += F::Linha(F::Campo(r.Cidade, sizeof r.Cidade), r.Data ? F::Data(r.Data) : "");
    std::string msg = F::Campo(r.Mensagem, sizeof r.Mensagem);
    if (!msg.empty()) t += F::Quebra(msg);
    t += F::Separador('*');
    Imprime(t);
    return ErroECF::Nenhum;
}

uint32_t ImpressoraFiscal::ProgramaHorarioVerao(bool ligar) {
    if (e_.cupom.fase == 1 || e_.cupom.fase == 2) return ErroECF::CupomAberto;
    if (e_.documento.tipo != DocumentoAbertoECF::Nenhum) return ErroECF::DocumentoAberto;
    if (e_.horarioVerao == ligar) return ErroECF::Nenhum;
    // Only between a Z and the first document of the next day; and turning
    // the clock back must not repeat times of the last Z.
    if (e_.movimentoIniciado) return ErroECF::HorarioVeraoRecusado;
    // With the last Z at 23:30:00, going back is refused until 00:30:00; at 00:10 only 2400
    // seconds have passed, and the clock would return to 23:10, before that Z.
    if (!ligar && e_.dataEmissaoUltimaRZ != 0 &&
        relogio_ - Segundos(e_.dataEmissaoUltimaRZ, e_.horaEmissaoUltimaRZ) < 3600) {
        return ErroECF::HorarioVeraoRecusado;
    }
    e_.horarioVerao = ligar;
    // Only the stored offset moves here; relogio_, data_ and hora_ of this object stay as they
    // were.
    e_.deslocamento += ligar ? 3600 : -3600;
    return ErroECF::Nenhum;
}

uint32_t ImpressoraFiscal::ProgramaAliquotas(const std::vector<AliquotaECF>& novas) {
    if (e_.cupom.fase == 1 || e_.cupom.fase == 2) return ErroECF::CupomAberto;
    // Tax rates are programmed only between a Z and the next movement.
    if (e_.movimentoIniciado) return ErroECF::ProgramacaoRecusada;
    // Works on a copy, so an error at any entry leaves the programmed table unchanged, with none
    // of the earlier entries applied.
    std::vector<AliquotaECF> lista = e_.tot.aliquotas;
    for (const auto& n : novas) {
        // Rates are percentages in ten-thousandths: 18% is 180000, and the limits shut out zero
        // and 100%.
        if (n.aliquota.int64 <= 0 || n.aliquota.int64 >= 1000000) return ErroECF::ValorInvalido;
        bool existe = false;
        for (const auto& a : lista)
            existe = existe || (a.aliquota == n.aliquota && a.issqn == n.issqn);
        // A repeated rate is skipped without error, including one repeated within the new list.
        // The same percentage may stand twice, once with issqn and once without.
        if (existe) continue;
        if (lista.size() >= TotalizadoresECF::kMaxAliquotas) return ErroECF::TabelaCheia;
        AliquotaECF a;
        a.aliquota = n.aliquota;
        a.issqn = n.issqn;
        a.codigo = n.codigo.substr(0, TotalizadoresECF::kTamanhoCodigoAliquota);
        if (a.codigo.empty()) {
            // Numbers run over the whole table, not per kind: after two entries, the next without
            // a code becomes "T03" or "S03".
            a.codigo = std::string(n.issqn ? "S" : "T") + F::Numero(lista.size() + 1, 2);
        }
        lista.push_back(a);
    }
    e_.tot.aliquotas = lista;
    return ErroECF::Nenhum;
}

uint32_t ImpressoraFiscal::ProgramaFormaPagamento(const std::string& nome, bool vinculado) {
    if (e_.cupom.fase == 1 || e_.cupom.fase == 2) return ErroECF::CupomAberto;
    // Cut first and trimmed last, so that blanks left at the end by the cut or by Imprimivel also
    // go. A name with nothing left is refused.
    std::string n = F::Imprimivel(nome.substr(0, TotalizadoresECF::kTamanhoNomeForma));
    while (!n.empty() && n.back() == ' ') n.pop_back();
    if (n.empty()) return ErroECF::ValorInvalido;
    // An existing form counts as success and keeps its old vinculado setting, whatever was asked
    // for now.
    if (e_.tot.ProcuraForma(n) >= 0) return ErroECF::Nenhum;
    if (e_.tot.formas.size() >= TotalizadoresECF::kMaxFormas) return ErroECF::TabelaCheia;
    e_.tot.formas.push_back({n, vinculado, {}});
    return ErroECF::Nenhum;
}

uint32_t ImpressoraFiscal::AcionaGaveta() {
    e_.gavetaAberta = true;
    // No closing is ever signalled; the moment is kept so that GavetaAberta can let the drawer
    // count as open for kSegundosGaveta seconds.
    e_.instanteGaveta = relogio_;
    return ErroECF::Nenhum;
}

bool ImpressoraFiscal::GavetaAberta() const {
    // The second clock test covers a clock turned back, as when summer time ends: the difference
    // is then negative and would otherwise pass as a recent opening.
    return e_.gavetaAberta && relogio_ - e_.instanteGaveta < kSegundosGaveta &&
           relogio_ >= e_.instanteGaveta;
}

void ImpressoraFiscal::Status(REG_VBDRIVER_STATUS_IMPRESSORA& s) const {
    // Clears the record first, so fields not set below do not keep the caller's old values.
    s = REG_VBDRIVER_STATUS_IMPRESSORA{};
    s.SemPapel = e_.papel == 2;
    s.PoucoPapel = e_.papel == 1;
    // Stays true through the payment phase, so in phase 2 both this and FasePagamento are set.
    s.CupomAberto = e_.cupom.fase == 1 || e_.cupom.fase == 2;
    s.DocumentoNaoFiscalAberto = e_.documento.tipo != DocumentoAbertoECF::Nenhum;
    s.GavetaAberta = GavetaAberta();
    s.DiaAberto = e_.diaAberto;
    s.ReducaoZPendente = ReducaoZPendente();
    s.DiaBloqueado = DiaBloqueado();
    s.FasePagamento = e_.cupom.fase == 2;
    s.RelatorioGerencialAberto = e_.documento.tipo == DocumentoAbertoECF::Relatorio;
    s.ComprovanteVinculadoAberto = e_.documento.tipo == DocumentoAbertoECF::Vinculado;
    s.MovimentoIniciado = e_.movimentoIniciado;
    s.HorarioVerao = e_.horarioVerao;
}
