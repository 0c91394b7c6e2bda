/*
 * Edits the coupon's customer in a private copy and writes it back only on a confirmed, valid
 * form. Abre clears the fields and loads the coupon's first entry; Confirma builds a record with
 * GetDados, checks it with ValidarDados and then replaces the coupon's entries. The person kind
 * drives the mask, so m_tipo has to be set before the mask, and the mask before the text.
 */
#include "vbtelas/venda/ModeloDadosCliente.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {
using C = CQHControleEmissaoCupomFiscal;

// Trims spaces and tabs at both ends; a text of blanks only becomes empty. For "  AB " the first
// kept index is 2 and the last 3, so two characters are copied.
std::string Apara(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string::npos) return {};
    const auto fim = texto.find_last_not_of(" \t");
    return texto.substr(inicio, fim - inicio + 1);
}
}  // namespace

ModeloDadosCliente::ModeloDadosCliente(CQHControleEmissaoCupomFiscal& motor) : m_motor(motor) {
    m_cpfCnpj.janelaExiste = true;
    SetMascaraCpfCnpj();
}

void ModeloDadosCliente::Abre(JanelaTela janela) {
    m_janela = janela;
    m_motor.SetOperacaoExecutada(C::OperacaoDadosCliente);
    m_motor.SetWndAtual(janela);
    m_aberto = true;
    // Needed before loading, because CarregarCampos returns without touching a field when the
    // coupon has no customer.
    LimparCampos();
    CarregarCampos();
    // Whatever kind was loaded, both fields start enabled.
    m_cpfCnpjHabilitado = true;
}

void ModeloDadosCliente::LimparCampos() {
    m_tipo = TipoPessoa::Fisica;
    SetMascaraCpfCnpj();
    m_campos = {};
}

void ModeloDadosCliente::CarregarCampos() {
    const CQHDadosCupom& cupom = *m_motor.GetDadosCupomFiscal();
    if (cupom.GetQuantidadeCliente() < 1) return;
    const CQHDadosCupomDadosCliente& c = cupom.GetRefCliente(0);
    // The foreign flag is tested first because GetDados stores a foreign person with the letter
    // 'F', which alone would read back as Fisica.
    if (c.GetExterior())
        m_tipo = TipoPessoa::Exterior;
    else if (c.GetTipoPessoa() == 'J')
        m_tipo = TipoPessoa::Juridica;
    else
        m_tipo = TipoPessoa::Fisica;
    // Must follow the choice of m_tipo, which selects the mask, and precede SetText, since it
    // empties the field.
    SetMascaraCpfCnpj();
    m_cpfCnpj.SetText(c.GetCpfCnpj());
    m_campos.nome = c.GetNomeCliente();
    m_campos.endereco = c.GetEnderecoCliente();
    m_campos.numero = c.GetNumero();
    m_campos.complemento = c.GetComplementoCliente();
    m_campos.bairro = c.GetBairroCliente();
    m_campos.municipio = c.GetMunicipioCliente();
    m_campos.uf = c.GetUF();
}

void ModeloDadosCliente::SetMascaraCpfCnpj() {
    // A new validator each time; the mask is shown, so an empty field reads
    // as zeros.
    m_cpfCnpj.SetMascara(GetTipoCritica(), GetMascara(), 1);
    m_cpfCnpj.SetText("");
}

void ModeloDadosCliente::SelecionaTipoPessoa(TipoPessoa tipo) {
    m_tipo = tipo;
    SetMascaraCpfCnpj();
    m_cpfCnpjHabilitado = tipo != TipoPessoa::Exterior;
}

void ModeloDadosCliente::GetDados(CQHDadosCupomDadosCliente* dados) const {
    dados->Limpar();
    dados->SetTipoPessoa(m_tipo == TipoPessoa::Juridica ? 'J' : 'F');
    dados->SetExterior(m_tipo == TipoPessoa::Exterior ? 1 : 0);
    // Stored as shown, punctuation included; an empty or all-zero number is
    // none, and is not stored as if it were one.
    dados->SetCpfCnpj(TemCpfCnpj() ? Apara(m_cpfCnpj.GetText()) : std::string());
    dados->SetNomeCliente(Apara(m_campos.nome));
    dados->SetEnderecoCliente(Apara(m_campos.endereco));
    dados->SetComplementoCliente(Apara(m_campos.complemento));
    dados->SetBairroCliente(Apara(m_campos.bairro));
    dados->SetMunicipioCliente(Apara(m_campos.municipio));
    dados->SetNumero(m_campos.numero);
    dados->SetUF(m_campos.uf);
}

// Looks for a character other than '0' or a space, so "00000000000", which an untouched field can
// read as, counts as no number.
bool ModeloDadosCliente::TemCpfCnpj() const {
    for (char c : m_cpfCnpj.GetTextEx())
        if (c != '0' && c != ' ') return true;
    return false;
}

// The CPF/CNPJ is judged from the field and the rest from the record, so d has to come from
// GetDados on the same state of the dialog.
bool ModeloDadosCliente::TemInformacao(const CQHDadosCupomDadosCliente& d) const {
    return TemCpfCnpj() || !d.GetNomeCliente().empty() || !d.GetEnderecoCliente().empty() ||
           !d.GetComplementoCliente().empty() || !d.GetBairroCliente().empty() ||
           !d.GetMunicipioCliente().empty() || !d.GetUF().empty() || d.GetNumero() != 0;
}

// A branch with its own parameters decides alone, even against the general record: branch 0 and
// general 1 means not required. Without that flag the general record decides, and with neither
// record the name is optional.
bool ModeloDadosCliente::ExigirNomeCliente() {
    const CQHDadosMestreFilial* filial = m_motor.GetDadosMestreFilial();
    if (filial && filial->GetCupomFiscalParametrosDiferenciados() != 0)
        return filial->GetCupomFiscalExigirNomeCliente() != 0;
    const CQHDadosMestre* mestre = m_motor.GetDadosMestre();
    return mestre && mestre->GetCupomFiscalExigirNomeCliente() != 0;
}

bool ModeloDadosCliente::ValidarDados(CQHDadosCupomDadosCliente& dados) {
    m_focoRecusa = 0;
    const bool temCpfCnpj = TemCpfCnpj();
    // A form left wholly empty passes, which is how a customer is removed, and a foreign person
    // may go without a number.
    if (TemInformacao(dados) && !dados.GetExterior() && !temCpfCnpj) {
        MostraMensagem(nullptr, 205, MB_OK | MB_ICONWARNING);
        m_focoRecusa = IDC_CPF_CNPJ;
        return false;
    }
    // Runs after the missing-number check, so a name without a CPF/CNPJ gets message 205 and not
    // 729. The focus stays at 0 here.
    if (!m_cpfCnpj.MascaraOk()) {
        MostraMensagem(static_cast<wxWindow*>(m_janela), 729, MB_OK | MB_ICONWARNING);
        return false;
    }
    if (temCpfCnpj && dados.GetNomeCliente().empty() && ExigirNomeCliente()) {
        MostraMensagem(static_cast<wxWindow*>(m_janela), 163, MB_OK | MB_ICONWARNING);
        m_focoRecusa = IDC_NOME;
        return false;
    }
    return true;
}

bool ModeloDadosCliente::Confirma() {
    CQHDadosCupomDadosCliente dados;
    GetDados(&dados);
    // The coupon is untouched up to this point, so a refusal keeps the old customer.
    if (!ValidarDados(dados)) return false;
    CQHDadosCupom& cupom = *m_motor.GetDadosCupomFiscal();
    // Drops every entry, not just the first one loaded, so the coupon ends with one customer or
    // none.
    cupom.RemoveTodosCliente();
    if (TemInformacao(dados)) cupom.AdicionaCliente(dados);
    m_motor.SetProximaAtividade(C::AtividadeNenhuma);
    Fecha();
    return true;
}

void ModeloDadosCliente::Cancela() {
    m_motor.SetProximaAtividade(C::AtividadeNenhuma);
    Fecha();
}

void ModeloDadosCliente::Fecha() {
    // A second close must not pop a window that belongs to another screen.
    if (!m_aberto) return;
    m_aberto = false;
    m_motor.DesempilhaWndAtual();
}
