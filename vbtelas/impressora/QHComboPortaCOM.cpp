/*
 * Lists the COM ports found in the registry and selects or reads one by name or number. m_portas
 * holds the names in list order, so a selected index serves for both.
 */
#include "vbtelas/impressora/QHComboPortaCOM.h"

#include "plataforma/PortaSerie.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbtelas/impressora/ItensComboDispositivo.h"
#include "vbtelas/kit/ApresentadorWx.h"

void CQHComboPortaCOM::Inicializa() {
    Clear();
    m_portas.clear();
    std::vector<std::string> portas;
    CQHAcessoRegistry().GetPortasCOM(portas);
    for (const std::string& p : portas) AdicionaPorta(p);
    SetSelection(wxNOT_FOUND);
}

// Both lists must grow together, or the indexes would no longer agree.
void CQHComboPortaCOM::AdicionaPorta(const std::string& nome) {
    m_portas.push_back(nome);
    AdicionaItem(nome, 0);
}

// With no list item selected, the text in the field is the answer.
std::string CQHComboPortaCOM::GetPorta() const {
    const int i = GetSelection();
    if (i >= 0 && i < static_cast<int>(m_portas.size())) return m_portas[i];
    return TextoDeWx(GetValue());
}

void CQHComboPortaCOM::SetPorta(const std::string& texto) {
    const int i = texto.empty() ? -1 : ItensComboDispositivo::IndiceDoTexto(m_portas, texto);
    SetSelection(i >= 0 ? i : wxNOT_FOUND);
}

int CQHComboPortaCOM::GetNumeroPortaCom() const {
    std::string texto = GetPorta();
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return 0;
    // Trims spaces at both ends: "  COM3 " has its first letter at 2 and last at 5, so 4
    // characters remain.
    texto = texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
    return porta_serie::NumeroDaPorta(texto);
}

void CQHComboPortaCOM::SetNumeroPortaCom(int numero) {
    // Cleared first, so a number that is not positive or not listed leaves nothing selected.
    SetSelection(wxNOT_FOUND);
    if (numero <= 0) return;
    for (size_t i = 0; i < m_portas.size(); ++i) {
        if (porta_serie::NumeroDaPorta(m_portas[i]) == numero) {
            SetSelection(static_cast<int>(i));
            return;
        }
    }
}
