#pragma once
// What stands in for the ERP's NF-e work: when the ERP accepts a coupon's
// invoice request it records the invoice as the ERP would after the tax
// authority's authorisation (number, access key, protocol, emission mode,
// status messages and the DANFE as a PDF), and the invoice list answers
// those parts. No NF-e XML is built, signed or sent.

#include <cstdint>
#include <string>
#include <vector>

#include "simuladores/erp/SessaoVelmo.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/integracao/RegistrosVelmoIntegracao.h"

namespace velmo_erp {

// The integration an invoice answers, as the invoice request names it.
struct IntegracaoNota {
    uint32_t posicao = 0;
    uint32_t operacao = 0;
    uint16_t mesAno = 0;
};

// The 44-digit NF-e access key: state code, year and month (yymm), CNPJ,
// model 55, series, number, emission mode, numeric code and the modulo-11
// check digit. cnpj keeps only its digits (14, left-padded with zeros).
std::string ChaveAcessoNFe(int codigoUF, int ano, int mes, const std::string& cnpj, int serie,
                           uint32_t numero, int tipoEmissao, uint32_t codigoNumerico);
// The IBGE code of a state's two letters; 0 for an unknown one.
int CodigoUF(const std::string& uf);

// Records the request and the invoice it becomes, in one transaction:
// the branch's next number, key, protocol, mode 1, messages 2 and 3 dated
// today and the DANFE. ERRO_NENHUM or why not.
Erro RegistraNotaNFe(Chamada& chamada, const REG_VQ_CUPOM_V03& cupom,
                     const IntegracaoNota& integracao, const std::string& referencia);

// The NF-e parts of one stored invoice.
struct NFeLida {
    uint8_t tipoEmissao = 0;
    std::vector<REG_VQQH_FT_NFE_MENSAGEM_V01> mensagens;
    std::string danfe;
};
// Reads them; false when a stored date cannot be read. An invoice the
// stand-in did not issue has none (mode 0, no messages, no DANFE).
bool LeNFe(sqlite3* db, int64_t notaId, NFeLida* nfe);

}  // namespace velmo_erp
