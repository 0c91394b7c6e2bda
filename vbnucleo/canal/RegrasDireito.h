#pragma once
// The rights of DireitosOperacoes.def that depend on the call's records (its
// Regra terms): each reads the call's arguments, and where it must the
// stored record they name, through the session's back end.

#include "vbnucleo/canal/DireitosCanal.h"

namespace canal::direitos {

// A pre-sale or DAV write: the maintain right of its kind, or the refusal
// right when it only refuses a pending stored document (DireitoPVDAV.h).
bool GravaPVDAV(Contexto& contexto);
// A read of documents by key; taking them for billing (detail exactly
// 0x400) needs the till's billing right of each one's kind: EmitirPreVenda
// for a pre-sale, EmitirDAV for a DAV or service order.
bool LePVDAV(Contexto& contexto);
// The relation of a document with the coupon that billed it: the billing
// right of its kind, setting no situation bit but "printed" (0x02); a
// supervisor relates any.
bool RelacionaPVDAV(Contexto& contexto);
// A change of situation: the till clears "billed" (0x08) to give a take
// back, with the billing right of the document's kind; any other change is
// a supervisor's.
bool AlteraSituacaoPVDAV(Contexto& contexto);
// The ERP's print of a document: ImpressaoPDFDAV for a pre-sale or DAV,
// ImpressaoPDFDAVOS for a service order.
bool ImprimeDAV(Contexto& contexto);

// Export settings: ManterExportacaoCupons for a coupon export (kind 1),
// ManterExportacaoProdutos for a product export, for the kind written and
// the kind of the export stored under that number.
bool GravaExportacao(Contexto& contexto);
// ExcluirExportacaoCupons or ExcluirExportacaoProdutos, by the stored
// export's kind; for a number that holds no export, either.
bool ExcluirExportacao(Contexto& contexto);

// A fetch: any session outside the temporary folder; a temporary file only
// for the session that had it made, or a supervisor.
bool BuscaArquivo(Contexto& contexto);
// A removal: a supervisor; a temporary file also by the session that had it
// made.
bool RemoveArquivo(Contexto& contexto);

// A coupon stored without its printer's till: a manual-sale record (origin
// "Tela RVM" alone) with ManterRVM, a stand-alone invoice (origin "NF
// Avulsa" alone) by a supervisor with IntegrarFT; no other origin.
bool GravaCupomSemCaixa(Contexto& contexto);

// A coupon hand-over to the ERP: IntegrarES for its stock, IntegrarFN for its
// finance, each module asked for, and one of the two at least.
bool IntegraCupom(Contexto& contexto);

}  // namespace canal::direitos
