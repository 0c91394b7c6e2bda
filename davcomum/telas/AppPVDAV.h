#pragma once
// CAppPVDAV: the application of the pre-sale and DAV programs, started by
// the launcher (company, user and session on the command line) or on its
// own with the company and login dialog. Writes the PAF identification
// file at every start (480, or 469 when it cannot).

#include "davcomum/logica/ProgramaPVDAV.h"
#include "framework/QHZVFCApp.h"

class CAppPVDAV : public CQHZVVelmoApp {
public:
    explicit CAppPVDAV(const ProgramaPVDAV& programa);
    bool OnInit() override;

protected:
    CQHZVFCMainFrame* CriaMoldura(wxDocManager* gerenciador) override;

    const ProgramaPVDAV& m_programa;
};
