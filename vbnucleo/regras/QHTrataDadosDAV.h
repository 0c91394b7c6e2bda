#pragma once
// CQHTrataDadosDAV: the document rules of DAVs.

#include "vbnucleo/regras/QHTrataDadosPVDAV.h"

class CQHTrataDadosDAV : public CQHTrataDadosPVDAV {
public:
    ~CQHTrataDadosDAV() override;

    bool ValidaTipoRegistro(const CQHDadosPVDAV* documento) override;
    // First failure wins; items are re-checked and the totals recomputed.
    bool ValidarGravacao(CQHDadosRegBase* registro) override;
    // Fetches the DAV's PDF that the server makes into a new private
    // temporary file, whose path goes to the 260-byte buffer; the server's
    // file is deleted in every case.
    bool ImprimePDF(uint64_t chave, char* caminho);
};
