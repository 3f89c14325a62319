#pragma once
// The headings of the validation report infogen.res: recodifica writes them,
// libro reads the report back by them. Each problem is a block that starts
// with a heading beginning kWarningMark or kErrorMark, names its animals on
// the lines below and ends at a blank line; the summary follows the problems.

#include <string_view>

namespace pedigree {

inline constexpr std::string_view kErrorsHeading = "---------------ERRORES---------------------------";
inline constexpr std::string_view kErrorsNote = "  (Corregir antes de continuar)";

inline constexpr std::string_view kWarningMark = "AVISO:";
inline constexpr std::string_view kErrorMark = "ERROR:";
inline constexpr std::string_view kBornBeforeParent = "AVISO: HIJO NACIDO ANTES QUE PARENTAL";
inline constexpr std::string_view kSireAndDam = "ERROR: PARENTAL APARECE COMO PADRE Y MADRE";
inline constexpr std::string_view kRepeatedAnimal = "ERROR: ANIMAL REPETIDO";

inline constexpr std::string_view kSummaryHeading = "---------------RESUMEN DATOS---------------------";
inline constexpr std::string_view kProblemsSummaryHeading = "---------------RESUMEN PROBLEMAS-----------------";

}  // namespace pedigree
