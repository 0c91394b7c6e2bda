#include "vbpivo/telas/PivoApp.h"

#include <cstdio>
#include <iostream>

#include "framework/QHZVFCParametros.h"
#include "framework/QHZVFCPrograma.h"
#include "vbpivo/logica/CodigoServico.h"
#include "vbpivo/logica/PosicaoPivo.h"
#include "vbpivo/telas/MainFrame.h"
#include "vbpivo/telas/PivoDoc.h"
#include "vbpivo/telas/PivoFormView.h"
#include "vbtelas/cadastros/TelasPropriedades.h"

CPivoApp::CPivoApp() { GetPrograma().SetTitulo(kNomeAplicacao); }

CPivoApp* CPivoApp::Atual() { return dynamic_cast<CPivoApp*>(wxApp::GetInstance()); }

bool CPivoApp::OnInit() {
    // The settings screens the menu opens through the factory.
    RegistraTelasPropriedades();
    // The identification file at every start, as the till writes it.
    RegistraIdentificacaoPAF();
    // The frame keeps its placement under its title.
    GarantePosicaoInicial(kTitulo);
    return CQHZVVelmoApp::OnInit();
}

void CPivoApp::LeLinhaComando(const CQHZVFCParametros& parametros) {
    CQHZVVelmoApp::LeLinhaComando(parametros);
    std::string motivo;
    m_modoServico = CCodigoServico::ModoServico(parametros, std::cin, &motivo);
    if (!motivo.empty()) std::fprintf(stderr, "vbpivo: %s\n", motivo.c_str());
}

CQHZVFCDocument* CPivoApp::CriaDocumento() { return new CPivoDoc(); }
wxView* CPivoApp::CriaVisao() { return new CPivoFormView(); }
CQHZVFCMainFrame* CPivoApp::CriaMoldura(wxDocManager* gerenciador) {
    return new CMainFrame(gerenciador, kTitulo);
}
