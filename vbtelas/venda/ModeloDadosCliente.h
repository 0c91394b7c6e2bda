#pragma once
// The customer data dialog without a window: person kind and the CPF/CNPJ
// field's mask and check-digit validator (the kit's masked-edit model), the
// other fields, when a CPF/CNPJ or a name is required, and the coupon's
// customer entry replaced on OK. What is typed here is personal data: it
// goes to the coupon only, and nothing of it is traced.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosCupomDadosCliente.h"
#include "vbtelas/kit/ModeloEditMascara.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

class ModeloDadosCliente {
public:
    // Control ids of dialog 12125.
    static constexpr int IDD = 12125;
    static constexpr int IDC_FISICA = 13185;
    static constexpr int IDC_JURIDICA = 13186;
    static constexpr int IDC_EXTERIOR = 13199;
    static constexpr int IDC_CPF_CNPJ = 13187;
    static constexpr int IDC_NOME = 13188;
    static constexpr int IDC_ENDERECO = 13189;
    static constexpr int IDC_MUNICIPIO = 13190;
    static constexpr int IDC_UF = 13191;
    static constexpr int IDC_COMPLEMENTO = 13197;
    static constexpr int IDC_BAIRRO = 13198;
    static constexpr int IDC_NUMERO = 13203;

    // Field limits (characters; the number in integer digits).
    static constexpr int kLimiteNome = 30;
    static constexpr int kLimiteEndereco = 30;
    static constexpr int kLimiteComplemento = 20;
    static constexpr int kLimiteBairro = 20;
    static constexpr int kLimiteMunicipio = 30;
    static constexpr int kLimiteUF = 4;
    static constexpr int kDigitosNumero = 6;

    static constexpr const char* kMascaraCPF = "###.###.###-##";
    static constexpr const char* kMascaraCNPJ = "##.###.###/####-##";
    // Validator kinds of the masked edit.
    static constexpr int kCriticaCNPJ = 1;
    static constexpr int kCriticaCPF = 2;

    enum class TipoPessoa { Fisica, Juridica, Exterior };

    // The free-text fields as the dialog holds them.
    struct Campos {
        std::string nome;
        std::string endereco;
        uint32_t numero = 0;
        std::string complemento;
        std::string bairro;
        std::string municipio;
        std::string uf;
    };

    explicit ModeloDadosCliente(CQHControleEmissaoCupomFiscal& motor);

    // Operation 4, the window pushed, the fields cleared, then loaded from
    // the coupon's first customer entry when it has one.
    void Abre(JanelaTela janela);
    void LimparCampos();
    void CarregarCampos();

    // A person kind clicked: its mask (the CPF/CNPJ typed so far is lost);
    // the CPF/CNPJ and state fields follow the kind from then on.
    void SelecionaTipoPessoa(TipoPessoa tipo);
    TipoPessoa GetTipoPessoa() const { return m_tipo; }
    bool CpfCnpjHabilitado() const { return m_cpfCnpjHabilitado; }
    bool UFHabilitado() const { return m_cpfCnpjHabilitado; }

    // The CPF/CNPJ field's mask model (mask, validator, text as shown).
    ModeloEditMascara& CpfCnpj() { return m_cpfCnpj; }
    const ModeloEditMascara& CpfCnpj() const { return m_cpfCnpj; }
    int GetTipoCritica() const { return m_tipo == TipoPessoa::Juridica ? kCriticaCNPJ : kCriticaCPF; }
    const char* GetMascara() const {
        return m_tipo == TipoPessoa::Juridica ? kMascaraCNPJ : kMascaraCPF;
    }
    Campos& GetCampos() { return m_campos; }

    // The record as the fields say.
    void GetDados(CQHDadosCupomDadosCliente* dados) const;
    bool TemCpfCnpj() const;
    bool TemInformacao(const CQHDadosCupomDadosCliente& dados) const;
    bool ExigirNomeCliente();
    // Messages 205, 729 and 163 in that order; false refuses. After a
    // refusal GetFocoRecusa names the field to focus (0: where it was).
    bool ValidarDados(CQHDadosCupomDadosCliente& dados);
    int GetFocoRecusa() const { return m_focoRecusa; }

    // OK: true when the dialog is to close, the coupon's customer entry
    // replaced (removed when nothing was typed).
    bool Confirma();
    // Cancel: the coupon keeps its customer data; back to the sale.
    void Cancela();

private:
    void SetMascaraCpfCnpj();
    void Fecha();

    CQHControleEmissaoCupomFiscal& m_motor;
    ModeloEditMascara m_cpfCnpj;
    Campos m_campos;
    TipoPessoa m_tipo = TipoPessoa::Fisica;
    bool m_cpfCnpjHabilitado = true;
    int m_focoRecusa = 0;
    JanelaTela m_janela = nullptr;
    bool m_aberto = false;
};
