/*
 * Keeps the fields of a cheque receipt in step with payment 0 of the coupon and passes each
 * confirmed operation to the engine. Opening registers the window, clears the fields and selects
 * an instalment, which in turn loads the list of its cheques. m_parcelas and m_cheques translate
 * grid rows into coupon indices, so they must be rebuilt whenever the coupon changes. For that
 * reason every successful operation ends in Atualiza, while a refused or failed one leaves the
 * fields as typed. Abre has to come first, since it supplies the window that owns the messages and
 * fills the row lists.
 */
#include "vbtelas/venda/QHLogicaRecebimentoCheque.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHGridChequeCupomFiscal.h"
#include "vbtelas/venda/QHGridVencimentoCupomFiscal.h"
#include "vbtelas/venda/RotinasVenda.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
constexpr uint8_t kTipoCheque = 2;

// Zero is the empty date of the fields, so an invalid date is handed on as empty instead of as
// typed.
uint32_t DataOuZero(uint32_t data) {
    return data != 0 && CQHDataEx(data).VerificaDataValida() ? data : 0;
}

}  // namespace

// On false `mascara` is left untouched, and MostraCheque uses that result to decide whether a
// stored kind may replace the current one.
bool CQHLogicaRecebimentoCheque::MascaraCpfCnpj(uint8_t tipo, Mascara& mascara) {
    if (tipo == kPessoaFisica) {
        mascara = {2, "###.###.###-##"};
        return true;
    }
    if (tipo == kPessoaJuridica) {
        mascara = {1, "##.###.###/####-##"};
        return true;
    }
    return false;
}

// Walks the instalments for the first one whose value exceeds what was received and turns its
// index into a row counted from 1. Row 1 is also the answer for an entry-only form, a coupon
// without payment and a payment with nothing open.
long CQHLogicaRecebimentoCheque::LinhaParcelaAberta(const CQHDadosCupom& cupom,
                                                     bool somenteEntrada) {
    long linha = 1;
    if (somenteEntrada || cupom.GetQuantidadePagamento() == 0) return linha;
    const CQHDadosCupomPagamento& p = cupom.GetRefPagamento(0);
    bool viuEntrada = false;
    for (int i = 0; i < p.GetQuantidadeParcela(); ++i) {
        const CQHDadosCupomParcela& parcela = p.GetRefParcela(i);
        // The entry instalment has no row of its own.
        if (parcela.GetNroParcela() == 0) {
            viuEntrada = true;
            continue;
        }
        if (parcela.GetVlrParcela().int64 > parcela.GetVlrRecebido().int64) {
            // With the entry at index 0, the instalment at index 2 sits in row 2, because the
            // entry was skipped. Without an entry, index 1 is already row 2.
            linha = viuEntrada ? i : i + 1;
            break;
        }
    }
    return linha;
}

CQHDadosCupom& CQHLogicaRecebimentoCheque::Cupom() const {
    return *m_motor.GetDadosCupomFiscal();
}

bool CQHLogicaRecebimentoCheque::SomenteEntrada() const {
    return m_forma.GetIndicadorEntrada() == 1;
}

// m_janela is set first because LimpaCampos may show a warning owned by it. The selection comes
// last, since clearing afterwards would wipe the balance and due date it fills in.
void CQHLogicaRecebimentoCheque::Abre(JanelaTela janela) {
    m_janela = janela;
    m_motor.SetOperacaoExecutada(C::OperacaoRecebimentoCheque);
    m_motor.SetWndAtual(janela);
    LimpaCampos();
    SelecionaParcelaAberta();
}

void CQHLogicaRecebimentoCheque::LimpaCampos() {
    CQHDadosFilial filial;
    // A branch that cannot be read does not stop the screen: after the warning the record is
    // emptied, so the payee starts blank.
    if (m_conexoes->LeBufferFilial(Cupom().GetPonteiroFilial(), &filial) < 0) {
        MostraMensagem(static_cast<wxWindow*>(Dono()), 2341, MB_OK | MB_ICONWARNING);
        filial.Limpar();
    }
    // The person kind is the one field that survives clearing; it is saved here because Campos{}
    // would set it back to kPessoaFisica.
    const uint8_t tipo = m_campos.tipoPessoa;
    m_campos = Campos{};
    m_campos.tipoPessoa = tipo;
    m_campos.emissao = Cupom().GetDataEmissao();
    m_campos.favorecido = filial.GetRazaoSocial();
    AplicaMascaraCpfCnpj();
}

void CQHLogicaRecebimentoCheque::SelecionaParcelaAberta() {
    // The list and the row below are worked out with the same entry flag, so that the row number
    // refers to this list.
    m_parcelas = CQHGridVencimentoCupomFiscal::Indices(Cupom(), 0, SomenteEntrada());
    const long linha = LinhaParcelaAberta(Cupom(), SomenteEntrada());
    // A row the grid does not have selects nothing.
    SelecionaParcela(linha - 1 < static_cast<long>(m_parcelas.size()) ? linha - 1 : -1);
}

// Shows the balance of one instalment and loads its cheques. A row past the end of m_parcelas
// throws from at().
void CQHLogicaRecebimentoCheque::SelecionaParcela(long registro) {
    m_registroParcela = registro;
    // The old cheque row pointed into the previous instalment's list, so it is dropped together
    // with the change of instalment.
    m_registroCheque = -1;
    if (registro < 0) return;
    const int indice = m_parcelas.at(static_cast<size_t>(registro));
    const CQHDadosCupomParcela& parcela = Cupom().GetRefPagamento(0).GetRefParcela(indice);
    CY saldo = CyDe(parcela.GetVlrParcela().int64 - parcela.GetVlrRecebido().int64);
    // Receiving more than the value leaves no negative balance: 500 with 700 received gives 0, not
    // -200.
    if (saldo.int64 < 0) saldo = CY{};
    m_campos.recebido = parcela.GetVlrRecebido();
    m_campos.saldo = saldo;
    // The cheque is proposed for the whole balance; the user may type another value.
    m_campos.valor = saldo;
    m_campos.vencimento = parcela.GetDataVencimento();
    m_indiceParcela = indice;
    // Holds positions in the payment's list of entries, not cheque numbers; IndiceFormaSelecionada
    // hands them to the engine.
    m_cheques = CQHGridChequeCupomFiscal::Indices(Cupom(), 0, indice);
}

void CQHLogicaRecebimentoCheque::SelecionaCheque(long registro) {
    m_registroCheque = registro;
    if (registro < 0) return;
    MostraCheque(m_cheques.at(static_cast<size_t>(registro)));
}

// Loads the first cheque of the entry into the fields. The balance and the received amount are
// left alone, since they belong to the instalment, not to the cheque.
void CQHLogicaRecebimentoCheque::MostraCheque(int indiceForma) {
    const CQHDadosCupomFormaPagamento& f = Cupom().GetRefPagamento(0).GetRefFormaPagamento(indiceForma);
    const CQHDadosCupomCheque& c = f.GetRefDadosCheque(0);
    m_campos.banco = c.GetCodigoBanco();
    m_campos.agencia = c.GetNumeroAgencia();
    m_campos.digitoAgencia = c.GetDigitoAgencia();
    m_campos.conta = c.GetNumeroConta();
    m_campos.digitoConta = c.GetDigitoConta();
    m_campos.numero = c.GetNumeroCheque();
    m_campos.serie = c.GetNumeroSerie();
    m_campos.valor = c.GetVlrRecebido();
    m_campos.emissao = c.GetDataEmissao();
    m_campos.vencimento = c.GetDataVencimento();
    m_campos.ddd = c.GetDDDTelefone();
    m_campos.telefone = c.GetTelefone();
    m_campos.mensagem = c.GetMensagem();
    m_campos.titular = c.GetNomeTitular();
    m_campos.favorecido = c.GetNomeFavorecido();
    Mascara m;
    // The order matters: applying the mask empties the document, so the stored CPF/CNPJ is written
    // only after it. An unknown kind keeps the kind already on the screen.
    if (MascaraCpfCnpj(c.GetTipoPessoa(), m)) {
        m_campos.tipoPessoa = c.GetTipoPessoa();
        AplicaMascaraCpfCnpj();
    }
    m_campos.cpfCnpj = c.GetCpfCnpj();
}

// Empties the document only, because digits typed for one kind do not fit the mask of the other.
// Callers that have a document to show must set it afterwards.
void CQHLogicaRecebimentoCheque::AplicaMascaraCpfCnpj() { m_campos.cpfCnpj.clear(); }

// Builds a payment entry holding one cheque from the fields. The amount due is the instalment's
// balance and the amount paid is the cheque's value, so a balance of 1000 paid with a cheque of
// 400 is recorded as just that.
void CQHLogicaRecebimentoCheque::ColetaFormaPagamento(CQHDadosCupomFormaPagamento& entrada) const {
    CQHDadosCupomCheque c;
    c.SetCodigoBanco(m_campos.banco);
    c.SetNumeroAgencia(m_campos.agencia);
    c.SetDigitoAgencia(m_campos.digitoAgencia);
    c.SetNumeroConta(m_campos.conta);
    c.SetDigitoConta(m_campos.digitoConta);
    c.SetNumeroCheque(m_campos.numero);
    c.SetTelefone(m_campos.telefone);
    c.SetMensagem(m_campos.mensagem);
    c.SetNomeTitular(m_campos.titular);
    c.SetNomeFavorecido(m_campos.favorecido);
    c.SetNumeroSerie(m_campos.serie);
    c.SetVlrRecebido(m_campos.valor);
    c.SetDataEmissao(DataOuZero(m_campos.emissao));
    c.SetDataVencimento(DataOuZero(m_campos.vencimento));
    c.SetDDDTelefone(m_campos.ddd);
    c.SetTipoPessoa(m_campos.tipoPessoa);
    c.SetCpfCnpj(m_campos.cpfCnpj);
    // Whatever the caller had in the entry is discarded before it is filled.
    entrada.Limpar();
    entrada.SetVlrAPagar(m_campos.saldo);
    entrada.SetVlrPago(c.GetVlrRecebido());
    entrada.SetPonteiroFormaPagamento(m_forma.GetPonteiroFormaPagamento());
    entrada.SetIndicadorEntrada(m_forma.GetIndicadorEntrada());
    entrada.SetTipoPagamento(kTipoCheque);
    entrada.AdicionaDadosCheque(c);
}

// The branch digit and the series are emptied rather than kept, so that those of an earlier cheque
// do not stay beside the newly read numbers. Value, dates and holder are not touched.
void CQHLogicaRecebimentoCheque::AplicaCMC7(const PecasCMC7& pecas) {
    m_campos.banco = pecas.banco;
    m_campos.agencia = pecas.agencia;
    m_campos.digitoAgencia.clear();
    m_campos.conta = pecas.conta;
    m_campos.digitoConta = pecas.digitoConta;
    m_campos.numero = pecas.numeroCheque;
    m_campos.serie = 0;
}

int CQHLogicaRecebimentoCheque::IndiceParcelaSelecionada() const {
    return m_registroParcela < 0 ? -1 : m_parcelas.at(static_cast<size_t>(m_registroParcela));
}

int CQHLogicaRecebimentoCheque::IndiceFormaSelecionada() const {
    return m_registroCheque < 0 ? -1 : m_cheques.at(static_cast<size_t>(m_registroCheque));
}

// Checks the bounds by hand instead of using at(), which is what lets it run for button enabling
// without throwing. The entry index is also checked against the coupon itself, in case the coupon
// holds fewer entries than when the list was loaded.
bool CQHLogicaRecebimentoCheque::PodeAlterarRemover() const {
    if (m_registroCheque < 0 || m_registroCheque >= static_cast<long>(m_cheques.size()))
        return false;
    const int indice = m_cheques[static_cast<size_t>(m_registroCheque)];
    const CQHDadosCupom& cupom = Cupom();
    if (indice < 0 || cupom.GetQuantidadePagamento() == 0) return false;
    const CQHDadosCupomPagamento& p = cupom.GetRefPagamento(0);
    if (indice >= p.GetQuantidadeFormaPagamento()) return false;
    // A cheque already queried through the card manager stays as it is.
    return p.GetRefFormaPagamento(indice).GetQuantidadeDadosTEF() == 0;
}

// No is the default button, and any answer other than Yes counts as No.
bool CQHLogicaRecebimentoCheque::Pergunta(int32_t numero) const {
    return MostraMensagem(static_cast<wxWindow*>(Dono()), numero,
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void CQHLogicaRecebimentoCheque::MostraUltimoErro() const {
    MostraErroRegistro(*m_conexoes->GetUltimoErro(), static_cast<wxWindow*>(Dono()));
}

// Clearing comes before selecting, as in Abre; this also rebuilds both row lists from the changed
// coupon.
void CQHLogicaRecebimentoCheque::Atualiza() {
    LimpaCampos();
    SelecionaParcelaAberta();
}

CQHLogicaRecebimentoCheque::Resultado CQHLogicaRecebimentoCheque::Adicionar() {
    if (!Pergunta(242)) return Resultado::Nada;
    CQHDadosCupomFormaPagamento entrada;
    ColetaFormaPagamento(entrada);
    // The entry goes by pointer and its card-manager flag is read after the call, so it must stay
    // alive and unchanged until `fecha` is computed.
    if (!m_motor.ReceberChequeAdicionar(0, IndiceParcelaSelecionada(), &entrada)) {
        MostraUltimoErro();
        return Resultado::Falhou;
    }
    // Nothing left to receive, or a cheque queried through the card
    // manager: the dialog ends here.
    const bool fecha = !m_motor.ExisteValoresAReceber() || entrada.GetFlagModuloTef() != 0;
    if (fecha) Fecha();
    // Runs even when the screen closes, so the typed cheque data does not remain in the fields.
    Atualiza();
    return fecha ? Resultado::Fechado : Resultado::Feito;
}

// The enabling rule is checked here too, so that a shortcut cannot pass it.
CQHLogicaRecebimentoCheque::Resultado CQHLogicaRecebimentoCheque::Alterar() {
    if (!PodeAlterarRemover()) return Resultado::Nada;
    if (!Pergunta(243)) return Resultado::Nada;
    CQHDadosCupomFormaPagamento entrada;
    ColetaFormaPagamento(entrada);
    // The index is valid here because PodeAlterarRemover has already checked the selected row.
    if (!m_motor.ReceberChequeAlterar(0, IndiceFormaSelecionada(), &entrada)) {
        MostraUltimoErro();
        return Resultado::Falhou;
    }
    Atualiza();
    return Resultado::Feito;
}

CQHLogicaRecebimentoCheque::Resultado CQHLogicaRecebimentoCheque::Remover() {
    if (!PodeAlterarRemover()) return Resultado::Nada;
    if (!Pergunta(244)) return Resultado::Nada;
    if (!m_motor.ReceberChequeRemover(0, IndiceFormaSelecionada())) {
        MostraUltimoErro();
        return Resultado::Falhou;
    }
    // After a removal the entry indices kept in m_cheques may no longer match the coupon, so they
    // are reloaded at once.
    Atualiza();
    return Resultado::Feito;
}

// Needs only a selected row: unlike changing and removing, printing is also open to a cheque with
// card-manager data.
CQHLogicaRecebimentoCheque::Resultado CQHLogicaRecebimentoCheque::Imprimir() {
    const int indice = IndiceFormaSelecionada();
    if (indice < 0) return Resultado::Nada;
    if (!Pergunta(352)) return Resultado::Nada;
    if (!m_motor.ImprimirCheque(0, indice)) {
        MostraUltimoErro();
        return Resultado::Falhou;
    }
    Atualiza();
    return Resultado::Feito;
}

void CQHLogicaRecebimentoCheque::Fecha() { m_motor.DesempilhaWndAtual(); }
