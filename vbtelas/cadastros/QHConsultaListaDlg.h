/*
 * Joins the common look-up dialog to the list logic. The template supplies the grid and forwards
 * filter, choice, cancel and count to CQHLogicaConsultaLista; the classes below name a variant and
 * say how a record gives its pointer and, for clients and users, its name. The caller sets the
 * list before the dialog runs, PreparaGrade prepares the logic and binds the grid, and after OK
 * GetPonteiro gives the result. The list must stay alive for as long as the dialog uses it.
 */
#pragma once
// The look-up dialogs over a list of records that the calling edit hands in
// (borrowed): the name-filter members (clients, users) show a copy that
// "Consultar (F3)" narrows, the others the caller's list itself, some with
// its count. OK keeps the chosen record's pointer (0 for none).

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosMensagem.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbtelas/cadastros/LogicaConsultaLista.h"
#include "vbtelas/cadastros/QHConsultaDlg.h"
#include "vbtelas/cadastros/QHGridEquipamento.h"
#include "vbtelas/cadastros/QHGridMarcaModelo.h"
#include "vbtelas/cadastros/QHGridUsuario.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/QHGridCliente.h"
#include "vbtelas/kit/QHGridCondicaoPagto.h"
#include "vbtelas/kit/QHGridECF.h"
#include "vbtelas/kit/QHGridFilial.h"
#include "vbtelas/kit/QHGridFormaPagto.h"
#include "vbtelas/kit/QHGridMensagem.h"
#include "vbtelas/kit/QHGridTabelaPreco.h"
#include "vbtelas/kit/QHGridVendedor.h"

// The base calls the overrides in a fixed order: CriaGrade while the controls are made,
// PreparaGrade once the grid has its connections and session, then the others as the operator
// works. The grid type must derive from CQHGridConsulta, be built from a parent and an id, and
// accept a T_Lista of the record type.
template <class G, class R>
class CQHConsultaListaDlg : public CQHConsultaDlg {
public:
    using Grade = G;
    using Registro = R;

    // ponteiro reads from a record the value that OK keeps; nome reads the text that the filter
    // works on and stays empty for a look-up without a name field. Both are moved into the logic
    // and live as long as the dialog.
    CQHConsultaListaDlg(const VarianteConsulta& variante,
                        typename CQHLogicaConsultaLista<R>::Ponteiro ponteiro,
                        typename CQHLogicaConsultaLista<R>::Nome nome = {}, wxWindow* pai = nullptr)
        : CQHConsultaDlg(variante, pai), m_logica(std::move(ponteiro), std::move(nome)) {}

    // Call it before the dialog runs: the grid is bound during initialisation, and this call does
    // not bind it again.
    void SetLista(T_Lista<R>* lista) { m_logica.SetLista(lista); }
    uint32_t GetPonteiro() const { return m_logica.GetResultado(); }
    CQHLogicaConsultaLista<R>& Logica() { return m_logica; }
    // The cast holds because CriaGrade creates this very type, so an override of CriaGrade must
    // keep to it. Null until the controls exist.
    G* GetGradeLista() const { return static_cast<G*>(GetGrade()); }

protected:
    // The parent window owns the grid, as wxWidgets does with child windows, so nothing here
    // deletes it.
    CQHGridConsulta* CriaGrade(wxWindow* pai, wxWindowID id) override { return new G(pai, id); }
    // Prepara runs before Exibida is asked for the list. The grid is bound only here and Filtra
    // does not bind it again, so a filter has to change this same list object for the grid to show
    // it.
    void PreparaGrade() override {
        m_logica.Prepara();
        GetGradeLista()->SetLista(m_logica.Exibida());
    }
    bool Filtra(const std::string& texto) override { return m_logica.Filtra(texto); }
    // An exception from the logic goes up to CQHConsultaDlg::OnOK, which shows it and keeps the
    // dialog open.
    void Escolhe(long indice) override { m_logica.Escolhe(indice); }
    void Cancela() override { m_logica.Cancela(); }
    std::string Contagem() override { return m_logica.Contagem(); }

private:
    CQHLogicaConsultaLista<R> m_logica;
};

// The variants (ids, captions and sizes of the screens).
namespace variantes_consulta {
// The values are dialog id, title, width, height, grid, name field, name limit and search button:
// here grid 13035, field 13033 with 50 characters, button 13034. The count ids are left out and so
// stay 0.
inline const VarianteConsulta kCliente{IDD_CONSULTA_CLIENTE, "Consulta de Clientes", 500, 300, 13035,
                                       13033, 50, 13034};
inline const VarianteConsulta kUsuario{IDD_CONSULTA_USUARIO, "Consulta de Usuários", 501, 300, 13958,
                                       13957, 38, 13959};
// The three zeros pass over the name field, its limit and the search button, so that the last two
// ids fall on the count's caption, 13073, and the count itself, 13074.
inline const VarianteConsulta kFormaPagto{
    IDD_CONSULTA_FORMA_PAGTO, "Consulta de Formas de Pagamento", 500, 301, 13072, 0, 0, 0, 13073,
    13074};
// The caption comes before the count here too, although its id is the higher one: 13077, then
// 13076.
inline const VarianteConsulta kCondicaoPagto{
    IDD_CONSULTA_CONDICAO_PAGTO, "Consulta de Condições de Pagamento", 501, 301, 13075, 0, 0, 0,
    13077, 13076};
inline const VarianteConsulta kMensagem{IDD_CONSULTA_MENSAGEM, "Consulta de Mensagens", 450, 280,
                                        13233, 0, 0, 0, 13231, 13232};
// With only the grid id given, the rest default to 0: no name field, no search button and no
// count.
inline const VarianteConsulta kFilial{IDD_CONSULTA_FILIAL, "Consulta Filial", 445, 280, 13031};
inline const VarianteConsulta kVendedor{IDD_CONSULTA_VENDEDOR, "Consulta de Vendedores", 445, 280,
                                        13032};
inline const VarianteConsulta kTabelaPreco{IDD_CONSULTA_TABELA_PRECO,
                                           "Consulta de Tabelas de Preços", 500, 301, 13037};
inline const VarianteConsulta kECF{IDD_CONSULTA_ECF, "Tela de consulta ECF", 400, 250, 13254};
inline const VarianteConsulta kEquipamento{IDD_CONSULTA_EQUIPAMENTO, "Consulta de Equipamentos", 320,
                                           200, 13691};
inline const VarianteConsulta kMarcaModelo{IDD_CONSULTA_MARCA_MODELO,
                                           "Consulta de Marcas / Modelos", 320, 201, 13690};
}  // namespace variantes_consulta

// Passes a name function, so the typed text is matched against GetNome.
class CQHConsultaClienteDlg : public CQHConsultaListaDlg<CQHGridCliente, CQHDadosCliente> {
public:
    explicit CQHConsultaClienteDlg(wxWindow* pai = nullptr)
        : CQHConsultaListaDlg(
              variantes_consulta::kCliente, [](const Registro& r) { return r.GetPonteiroCliente(); },
              [](const Registro& r) { return r.GetNome(); }, pai) {}
};

// The users it shows and keeps carry no password, whatever the caller's do.
class CQHConsultaUsuarioDlg : public CQHConsultaListaDlg<CQHGridUsuario, CQHDadosUsuario> {
public:
    explicit CQHConsultaUsuarioDlg(wxWindow* pai = nullptr)
        : CQHConsultaListaDlg(
              variantes_consulta::kUsuario, [](const Registro& r) { return r.GetPonteiroUsuario(); },
              [](const Registro& r) { return r.GetNome(); }, pai) {}

protected:
    // The base must prepare the list first, as before that there is nothing to clear. Both steps
    // come before CQHConsultaDlg::OnInitDialog refreshes the rows.
    void PreparaGrade() override {
        CQHConsultaListaDlg::PreparaGrade();
        SemSenhas();
    }
    // A new filter may bring records in again from the caller's list, passwords included, so they
    // are cleared once more before the grid is refreshed.
    bool Filtra(const std::string& texto) override {
        const bool algum = CQHConsultaListaDlg::Filtra(texto);
        SemSenhas();
        return algum;
    }

private:
    // Clears in place, through the references that GetRef gives. The shown list must therefore be
    // the logic's own copy, as it is for the look-ups with a name filter; on the caller's own list
    // this would wipe the caller's records.
    void SemSenhas() {
        T_Lista<CQHDadosUsuario>* lista = Logica().Exibida();
        for (int i = 0; i < lista->GetQuantidade(); ++i) lista->GetRef(i).LimparSenha();
    }
};

// No name function is needed: the variant has no name field, and OnConsultar returns at once
// without one, before it reaches Filtra.
class CQHConsultaFormaPagtoDlg : public CQHConsultaListaDlg<CQHGridFormaPagto, CQHDadosFormaPagto> {
public:
    explicit CQHConsultaFormaPagtoDlg(wxWindow* pai = nullptr)
        : CQHConsultaListaDlg(variantes_consulta::kFormaPagto,
                              [](const Registro& r) { return r.GetPonteiroFormaPagto(); }, {}, pai) {}
};

class CQHConsultaCondicaoPagtoDlg
    : public CQHConsultaListaDlg<CQHGridCondicaoPagto, CQHDadosCondicaoPagto> {
public:
    explicit CQHConsultaCondicaoPagtoDlg(wxWindow* pai = nullptr)
        : CQHConsultaListaDlg(variantes_consulta::kCondicaoPagto,
                              [](const Registro& r) { return r.GetPonteiroCondicaoPagto(); }, {},
                              pai) {}
};

class CQHConsultaMensagemDlg : public CQHConsultaListaDlg<CQHGridMensagem, CQHDadosMensagem> {
public:
    explicit CQHConsultaMensagemDlg(wxWindow* pai = nullptr)
        : CQHConsultaListaDlg(variantes_consulta::kMensagem,
                              [](const Registro& r) { return r.GetPonteiroMensagem(); }, {}, pai) {}
};

class CQHConsultaFilialDlg : public CQHConsultaListaDlg<CQHGridFilial, CQHDadosFilial> {
public:
    // The empty braces stand for the missing name function; they are written out only because pai
    // comes after it.
    explicit CQHConsultaFilialDlg(wxWindow* pai = nullptr)
        : CQHConsultaListaDlg(variantes_consulta::kFilial,
                              [](const Registro& r) { return r.GetPonteiroFilial(); }, {}, pai) {}
};

class CQHConsultaVendedorDlg : public CQHConsultaListaDlg<CQHGridVendedor, CQHDadosVendedor> {
public:
    explicit CQHConsultaVendedorDlg(wxWindow* pai = nullptr)
        : CQHConsultaListaDlg(variantes_consulta::kVendedor,
                              [](const Registro& r) { return r.GetPonteiroVendedor(); }, {}, pai) {}
};

class CQHConsultaTabelaPrecoDlg
    : public CQHConsultaListaDlg<CQHGridTabelaPreco, CQHDadosTabelaPreco> {
public:
    explicit CQHConsultaTabelaPrecoDlg(wxWindow* pai = nullptr)
        : CQHConsultaListaDlg(variantes_consulta::kTabelaPreco,
                              [](const Registro& r) { return r.GetPonteiroTabelaPreco(); }, {},
                              pai) {}
};

class CQHConsultaECFDlg : public CQHConsultaListaDlg<CQHGridECF, CQHDadosEmissorECF> {
public:
    explicit CQHConsultaECFDlg(wxWindow* pai = nullptr)
        : CQHConsultaListaDlg(variantes_consulta::kECF,
                              [](const Registro& r) { return r.GetPonteiroECF(); }, {}, pai) {}
};

class CQHConsultaEquipamentoDlg
    : public CQHConsultaListaDlg<CQHGridEquipamento, CQHDadosEquipamento> {
public:
    explicit CQHConsultaEquipamentoDlg(wxWindow* pai = nullptr)
        : CQHConsultaListaDlg(variantes_consulta::kEquipamento,
                              [](const Registro& r) { return r.GetPonteiroEquipamento(); }, {},
                              pai) {}
};

class CQHConsultaMarcaModeloDlg
    : public CQHConsultaListaDlg<CQHGridMarcaModelo, CQHDadosMarcaModelo> {
public:
    explicit CQHConsultaMarcaModeloDlg(wxWindow* pai = nullptr)
        : CQHConsultaListaDlg(variantes_consulta::kMarcaModelo,
                              [](const Registro& r) { return r.GetPonteiroMarcaModelo(); }, {},
                              pai) {}
};
