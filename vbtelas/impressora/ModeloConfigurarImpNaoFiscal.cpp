/*
 * Supplies the model and port lists of the non-fiscal printer dialog and moves its settings to and
 * from storage. The driver answers whether the printer is used and prints on storing;
 * CQHAcessoImpNF gives the model and port and stores all four together.
 */
#include "vbtelas/impressora/ModeloConfigurarImpNaoFiscal.h"

#include "plataforma/DriverImpNaoFiscal.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbtelas/impressora/QHAcessoImpNF.h"
#include "vbtelas/kit/RotinasTela.h"

using M = ModeloConfigurarImpNaoFiscal;

const std::vector<std::pair<std::string, int>>& M::Modelos() {
    // Built once and returned by reference. The values do not follow the list positions: 7 comes
    // before 6.
    static const std::vector<std::pair<std::string, int>> lista{
        {"Bematech MP-20 MI", 1},   {"Bematech MP-20 CI", 2},   {"Bematech MP-2000 TH", 3},
        {"Bematech MP-2100 TH", 4}, {"Bematech MP-2500 TH", 5}, {"Bematech MP-4000 TH", 7},
        {"Bematech MP-4200 TH", 6}};
    return lista;
}

std::vector<std::string> M::Portas() {
    std::vector<std::string> portas;
    CQHAcessoRegistry().GetPortasCOM(portas);
    portas.push_back("USB");
    return portas;
}

M::Dados M::GetDados() {
    Dados d;
    PtrConexaoImpNaoFiscal c = DriverImpNaoFiscal::CriaConexao();
    d.utiliza = c->GetRegistryUsaImpNaoFiscal();
    // When the printer is not used, the other fields keep their empty defaults and are not looked
    // up.
    if (!d.utiliza) return d;
    CQHAcessoImpNF acesso;
    d.modelo = acesso.GetModeloConfigurado();
    d.porta = acesso.GetPortaConfigurada();
    d.imprimeAoGravar = c->GetRegistryImprimeAoGravar();
    return d;
}

bool M::SetDados(const Dados& dados, void* dono) {
    const std::string modelo = dados.utiliza ? dados.modelo : std::string();
    const std::string porta = dados.utiliza ? dados.porta : std::string();
    // Printing on storing is tied to use: a box left checked on an unused printer is stored as
    // false.
    if (CQHAcessoImpNF().SetConfiguracao(modelo, porta, dados.utiliza && dados.imprimeAoGravar,
                                         dados.utiliza)) {
        return true;
    }
    MostraMensagem(static_cast<wxWindow*>(dono), 367, MB_OK | MB_ICONWARNING);
    return false;
}
