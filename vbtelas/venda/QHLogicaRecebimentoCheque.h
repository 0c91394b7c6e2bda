#pragma once
// CQHLogicaRecebimentoCheque: the cheque receipt screen (12135) without its
// window. It keeps what the fields show, which instalment and which cheque
// row are selected, and runs every cheque operation through the engine,
// which records the cheques in its coupon. The cheque's personal data
// (CPF/CNPJ, holder, account, telephone) go into the coupon and nowhere else.
// Engine, form entry and connections are borrowed.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/venda/CMC7.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHBufferDados;
class CQHDadosCupom;
class CQHDadosCupomFormaPagamento;

class CQHLogicaRecebimentoCheque {
public:
    // Item data of the person kinds of the combo.
    static constexpr uint8_t kPessoaFisica = 70;    // 'F'
    static constexpr uint8_t kPessoaJuridica = 74;  // 'J'

    // Characters each text field takes, and the digits of the value fields.
    struct LimiteTexto {
        int controle;
        int limite;
    };
    static constexpr LimiteTexto kLimitesTexto[] = {
        {13297, 3},  {13298, 20}, {13299, 2},  {13300, 20}, {13301, 2},
        {13302, 20}, {13324, 12}, {13327, 20}, {13328, 50}, {13329, 50},
    };
    struct LimiteValor {
        int controle;
        int decimais;
        int inteiros;
    };
    static constexpr LimiteValor kLimitesValor[] = {
        {13294, 2, 9}, {13295, 2, 9}, {13303, 0, 6}, {13304, 2, 9}, {13323, 0, 2},
    };

    struct Campos {
        CY saldo{};
        CY recebido{};
        std::string banco, agencia, digitoAgencia, conta, digitoConta, numero;
        uint32_t serie = 0;
        CY valor{};
        uint32_t emissao = 0;  // yyyymmdd, 0 empty
        uint32_t vencimento = 0;
        uint16_t ddd = 0;
        std::string telefone;
        uint8_t tipoPessoa = kPessoaFisica;
        std::string cpfCnpj;
        std::string mensagem, titular, favorecido;
    };
    // The CPF/CNPJ field's mask and validator kind (1 CNPJ, 2 CPF).
    struct Mascara {
        int critica = 0;
        const char* mascara = "";
    };
    enum class Resultado {
        Nada,     // not asked, refused or nothing to do
        Feito,    // done; fields and grids refreshed
        Falhou,   // the engine's error was shown; the fields stay as typed
        Fechado,  // done and the dialog must end as "Fechar" does
    };

    CQHLogicaRecebimentoCheque(CQHControleEmissaoCupomFiscal& motor,
                               CQHDadosCupomFormaPagamento& forma, CQHBufferDados* conexoes)
        : m_motor(motor), m_forma(forma), m_conexoes(conexoes) {}

    // The mask of a person kind; false for another kind (the mask stays).
    static bool MascaraCpfCnpj(uint8_t tipo, Mascara& mascara);
    // The instalment grid row (1 = first) to select at the opening and after
    // each operation.
    static long LinhaParcelaAberta(const CQHDadosCupom& cupom, bool somenteEntrada);

    // Operation 10, the window pushed on the engine's stack, fields cleared,
    // the first open instalment selected.
    void Abre(JanelaTela janela);
    void LimpaCampos();
    void SelecionaParcelaAberta();
    // The instalment grid's record (negative: none): MostraParcela.
    void SelecionaParcela(long registro);
    // The cheque grid's record (negative: none): the cheque shown.
    void SelecionaCheque(long registro);
    // The kind from the combo: the mask follows and the field is emptied.
    void AplicaMascaraCpfCnpj();
    void ColetaFormaPagamento(CQHDadosCupomFormaPagamento& entrada) const;
    void AplicaCMC7(const PecasCMC7& pecas);

    // Enabling of "Alterar" and "Remover": a cheque row selected whose entry
    // carries no card-manager data. Never throws.
    bool PodeAlterarRemover() const;

    Resultado Adicionar();
    Resultado Alterar();
    Resultado Remover();
    Resultado Imprimir();
    // "Fechar": the window leaves the engine's stack.
    void Fecha();

    Campos& GetCampos() { return m_campos; }
    bool SomenteEntrada() const;
    // Instalment whose cheques the cheque grid lists (-1 none).
    int GetIndiceParcela() const { return m_indiceParcela; }
    long GetRegistroParcela() const { return m_registroParcela; }
    long GetRegistroCheque() const { return m_registroCheque; }

private:
    CQHDadosCupom& Cupom() const;
    JanelaTela Dono() const { return m_janela; }
    // Instalment index of the selected row; -1 none. A row outside the list
    // throws std::out_of_range.
    int IndiceParcelaSelecionada() const;
    int IndiceFormaSelecionada() const;
    bool Pergunta(int32_t numero) const;
    void MostraUltimoErro() const;
    void Atualiza();
    void MostraCheque(int indiceForma);

    CQHControleEmissaoCupomFiscal& m_motor;
    CQHDadosCupomFormaPagamento& m_forma;
    CQHBufferDados* m_conexoes;
    JanelaTela m_janela = nullptr;
    Campos m_campos;
    std::vector<int> m_parcelas;  // instalment index of each instalment row
    std::vector<int> m_cheques;   // entry index of each cheque row
    long m_registroParcela = -1;
    long m_registroCheque = -1;
    int m_indiceParcela = -1;
};
