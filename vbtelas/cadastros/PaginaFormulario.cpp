#include "vbtelas/cadastros/PaginaFormulario.h"

#include <cstdio>
#include <cstdlib>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "vbtelas/kit/ApresentadorWx.h"

namespace {

using Tipo = PaginaFormulario::Tipo;

std::string TextoDoNumero(Tipo tipo, int64_t valor) {
    char buffer[40] = "";
    switch (tipo) {
        case Tipo::Valor:
            std::snprintf(buffer, sizeof buffer, "%lld,%02lld",
                          static_cast<long long>(valor / 10000),
                          static_cast<long long>(std::llabs(valor) % 10000 / 100));
            break;
        case Tipo::Data:
            if (valor == 0) return "";
            std::snprintf(
                buffer, sizeof buffer, "%02lld/%02lld/%04lld", static_cast<long long>(valor % 100),
                static_cast<long long>(valor / 100 % 100), static_cast<long long>(valor / 10000));
            break;
        case Tipo::MesAno:
            if (valor == 0) return "";
            std::snprintf(buffer, sizeof buffer, "%02lld/%04lld",
                          static_cast<long long>(valor % 100), static_cast<long long>(valor / 100));
            break;
        default:
            std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(valor));
    }
    return buffer;
}

int64_t NumeroDoTexto(Tipo tipo, const std::string& texto) {
    switch (tipo) {
        case Tipo::Valor: {
            std::string limpo;
            for (char c : texto) {
                if (c == ',')
                    limpo += '.';
                else if (c != '.')
                    limpo += c;
            }
            // Cents exactly: whole part and up to two decimals, no double.
            const auto ponto = limpo.find('.');
            const long long inteiro = std::atoll(limpo.substr(0, ponto).c_str());
            long long centavos = 0;
            if (ponto != std::string::npos) {
                std::string casas = limpo.substr(ponto + 1, 2);
                while (casas.size() < 2) casas += '0';
                centavos = std::atoll(casas.c_str());
            }
            return (inteiro * 100 + centavos) * 100;
        }
        case Tipo::Data:
        case Tipo::MesAno: {
            std::string digitos;
            for (char c : texto) {
                if (c >= '0' && c <= '9') digitos += c;
            }
            if (digitos.empty()) return 0;
            if (tipo == Tipo::Data && digitos.size() == 8) {
                return std::atoll(digitos.substr(4, 4).c_str()) * 10000 +
                       std::atoll(digitos.substr(2, 2).c_str()) * 100 +
                       std::atoll(digitos.substr(0, 2).c_str());
            }
            if (tipo == Tipo::MesAno && digitos.size() == 6) {
                return std::atoll(digitos.substr(2, 4).c_str()) * 100 +
                       std::atoll(digitos.substr(0, 2).c_str());
            }
            return 0;
        }
        default:
            return std::atoll(texto.c_str());
    }
}

}  // namespace

PaginaFormulario::PaginaFormulario(CQHTabCtrl* tab, uint32_t idDialogo,
                                   std::vector<Controle> controles)
    : CQHTabDialog(tab, idDialogo), m_controles(std::move(controles)) {}

void PaginaFormulario::CriaControles() {
    auto* grade = new wxFlexGridSizer(2, wxSize(8, 4));
    grade->AddGrowableCol(1);
    for (const Controle& c : m_controles) {
        wxWindow* janela = nullptr;
        switch (c.tipo) {
            case Tipo::Marca:
                janela = new wxCheckBox(this, c.id, TextoParaWx(c.texto));
                break;
            case Tipo::Marca3:
                janela =
                    new wxCheckBox(this, c.id, TextoParaWx(c.texto), wxDefaultPosition,
                                   wxDefaultSize, wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
                break;
            case Tipo::Opcao:
                // A box per choice: GTK cannot clear a lone radio button, and
                // the page's logic keeps the choices exclusive.
                janela = new wxCheckBox(this, c.id, TextoParaWx(c.texto));
                break;
            case Tipo::Botao:
                janela = new wxButton(this, c.id, TextoParaWx(c.texto));
                break;
            case Tipo::Rotulo:
                janela = new wxStaticText(this, c.id, TextoParaWx(c.texto));
                break;
            default: {
                auto* edit = new wxTextCtrl(this, c.id);
                if (c.limite > 0) edit->SetMaxLength(static_cast<unsigned long>(c.limite));
                janela = edit;
            }
        }
        m_janelas[c.id] = janela;
        const bool comRotulo = c.tipo != Tipo::Marca && c.tipo != Tipo::Marca3 &&
                               c.tipo != Tipo::Opcao && c.tipo != Tipo::Botao;
        grade->Add(new wxStaticText(this, wxID_ANY, comRotulo ? TextoParaWx(c.texto) : wxString()),
                   0, wxALIGN_CENTER_VERTICAL);
        grade->Add(janela, 0, wxEXPAND);
    }
    SetSizer(grade);
    auto clique = [this](wxCommandEvent& e) {
        if (aoClicar) aoClicar(e.GetId());
    };
    Bind(wxEVT_CHECKBOX, clique);
    Bind(wxEVT_BUTTON, clique);
}

wxWindow* PaginaFormulario::Janela(int id) const {
    auto achada = m_janelas.find(id);
    return achada == m_janelas.end() ? nullptr : achada->second;
}

void PaginaFormulario::Mostra(const ValoresControles& valores) {
    for (const Controle& c : m_controles) {
        wxWindow* janela = Janela(c.id);
        if (!janela) continue;
        janela->Enable(valores.Habilitado(c.id));
        const int64_t valor = valores.Valor(c.id);
        switch (c.tipo) {
            case Tipo::Marca:
            case Tipo::Marca3:
                static_cast<wxCheckBox*>(janela)->Set3StateValue(
                    valor == 1                             ? wxCHK_CHECKED
                    : valor == 2 && c.tipo == Tipo::Marca3 ? wxCHK_UNDETERMINED
                                                           : wxCHK_UNCHECKED);
                break;
            case Tipo::Opcao:
                static_cast<wxCheckBox*>(janela)->SetValue(valor == 1);
                break;
            case Tipo::Texto:
                static_cast<wxTextCtrl*>(janela)->ChangeValue(TextoParaWx(valores.Texto(c.id)));
                break;
            case Tipo::Rotulo:
                static_cast<wxStaticText*>(janela)->SetLabel(TextoParaWx(valores.Texto(c.id)));
                break;
            case Tipo::Botao:
                break;
            default:
                static_cast<wxTextCtrl*>(janela)->ChangeValue(
                    TextoParaWx(TextoDoNumero(c.tipo, valor)));
        }
    }
}

void PaginaFormulario::Le(ValoresControles& valores) const {
    for (const Controle& c : m_controles) {
        wxWindow* janela = Janela(c.id);
        if (!janela) continue;
        switch (c.tipo) {
            case Tipo::Marca:
            case Tipo::Marca3: {
                const wxCheckBoxState estado = static_cast<wxCheckBox*>(janela)->Get3StateValue();
                valores.SetValor(c.id, estado == wxCHK_CHECKED        ? 1
                                       : estado == wxCHK_UNDETERMINED ? 2
                                                                      : 0);
                break;
            }
            case Tipo::Opcao:
                valores.Marca(c.id, static_cast<wxCheckBox*>(janela)->GetValue());
                break;
            case Tipo::Texto:
                valores.SetTexto(c.id, TextoDeWx(static_cast<wxTextCtrl*>(janela)->GetValue()));
                break;
            case Tipo::Rotulo:
            case Tipo::Botao:
                break;
            default:
                valores.SetValor(
                    c.id,
                    NumeroDoTexto(c.tipo, TextoDeWx(static_cast<wxTextCtrl*>(janela)->GetValue())));
        }
    }
}
